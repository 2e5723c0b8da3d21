// The reset hub's list lives per world, so every world and every test starts with an empty one.
#include "game/night/StaticReset.h"

#include "engine/core/WorldLocal.h"

namespace {

struct StaticResetState {
  StaticReset::ResetDel onReset;
};

}  // namespace

StaticReset::ResetDel& StaticReset::OnReset() {
  return engine::WorldLocal<StaticResetState>().onReset;
}

void StaticReset::Register(const engine::Callback<>& callback) {
  ResetDel& list = OnReset();
  if (!list.Contains(callback)) list.Add(callback);
}

void StaticReset::Reset() {
  OnReset().Invoke();
}
