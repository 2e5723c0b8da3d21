// A setting's latest value and preference name, kept alive for its pre-save callback past its scene.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Multicast.h"
#include "engine/core/WorldLocal.h"
#include "game/save/JSONController.h"

// The pre-save list is never cleared, and a setting chosen in a scene that has since unloaded must
// still reach later saves. So the callback holds this small record, not the setting object; and each
// preference name gets one callback for the whole run, however often a scene activates a setting of
// that name: each activation makes its own record the one that callback stores, as the newest
// setting's value is the one a save keeps.
template <class T>
struct KeptSetting {
  using Store = void (*)(const std::string&, T);

  std::string name;
  T value{};

  // Makes `kept` the record stored under `kept->name` at every save from now on.
  static void Keep(const std::shared_ptr<KeptSetting>& kept, Store store) {
    auto& slots = engine::WorldLocal<Slots>().byName;
    auto [slot, added] = slots.try_emplace(kept->name, std::make_shared<std::shared_ptr<KeptSetting>>());
    *slot->second = kept;
    if (!added) return;
    std::shared_ptr<KeptSetting>* current = slot->second.get();
    Core::JSONController::OnQuiteSave().Add(engine::Callback<>::Strong(
        slot->second, [current, store] { store((*current)->name, (*current)->value); }));
  }

 private:
  // The record each name's callback stores: the one of the setting that activated last.
  struct Slots {
    std::unordered_map<std::string, std::shared_ptr<std::shared_ptr<KeptSetting>>> byName;
  };
};
