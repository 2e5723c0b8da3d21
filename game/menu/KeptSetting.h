// A setting's latest value and preference name, kept alive for its pre-save callbacks past its scene.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Multicast.h"

// The pre-save list is never cleared, and a setting chosen in a scene that has since unloaded must
// still reach later saves. The callback therefore holds this small record, not the setting object.
template <class T>
struct KeptSetting {
  std::string name;
  T value{};

  // A new callback each time: every call adds one more entry, as every Activate does.
  static engine::Callback<> StoreCallback(const std::shared_ptr<KeptSetting>& kept,
                                          void (*store)(const std::string&, T)) {
    KeptSetting* record = kept.get();
    return engine::Callback<>::Strong(kept, [record, store] { store(record->name, record->value); });
  }
};
