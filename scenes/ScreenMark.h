// Names a screen or panel a player sees while its object is active ("Kill/Varnok", "Win", "Pause", ...).
#pragma once

#include <string>

#include "engine/object/Component.h"

class ScreenMark : public engine::Component {
 public:
  ScreenMark() = default;
  explicit ScreenMark(std::string screenName) : name(std::move(screenName)) {}

  std::string name;
};
