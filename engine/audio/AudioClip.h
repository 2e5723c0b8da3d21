// A sound by name and length; frontends load the sound itself, the world only needs to know how long it is.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Time.h"

namespace engine {

struct AudioClip {
  std::string name;
  Duration length{};

  static std::shared_ptr<AudioClip> Make(std::string clipName, Duration clipLength) {
    return std::make_shared<AudioClip>(AudioClip{std::move(clipName), clipLength});
  }
};

}  // namespace engine
