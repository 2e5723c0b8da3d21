// Fuzzes the array preference getters on arbitrary stored text: Base64 blocks of every element type,
// the boolean block and the string array form must give arrays or log a line, never crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"

namespace {

engine::World& FuzzWorld() {
  static auto* world = [] {
    auto* w = new engine::World(1);
    w->log().SetKeepLines(false);
    return w;
  }();
  return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzWorld();
  const std::string text(reinterpret_cast<const char*>(data), size);
  PlayerPrefsSafe::SetString("fuzz", text);
  PlayerPrefsSafeX::GetFloatArray("fuzz");
  PlayerPrefsSafeX::GetIntArray("fuzz");
  PlayerPrefsSafeX::GetDoubleArray("fuzz");
  PlayerPrefsSafeX::GetVector2Array("fuzz");
  PlayerPrefsSafeX::GetVector3Array("fuzz", {}, 2);
  PlayerPrefsSafeX::GetQuaternionArray("fuzz");
  PlayerPrefsSafeX::GetColorArray("fuzz");
  PlayerPrefsSafeX::GetQuaternion("fuzz");
  PlayerPrefsSafeX::GetColor("fuzz", {});
  PlayerPrefsSafeX::ShowArrayType("fuzz");
  const std::vector<bool> bools = PlayerPrefsSafeX::GetBoolArray("fuzz");
  if (bools.size() > static_cast<std::size_t>(ArrayCodec::kMaxBoolCount)) __builtin_trap();
  for (const std::string& s : PlayerPrefsSafeX::GetStringArray("fuzz")) {
    if (s.size() > 3 * ArrayCodec::kMaxStringLength) __builtin_trap();
  }
  return 0;
}
