// Runs scene-bound listeners when its object comes into play or leaves it (active in the hierarchy or not).
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

// What an editor's scene would bind to an object's enable and disable: a figure that appears starts a
// countdown, a feed that is chosen marks the figures it shows as watched, a panel that opens plays a sound.
// Nothing runs while the scene is still being built.
class ActivationEvents : public engine::Component {
 public:
  engine::EventList<> onEnable;
  engine::EventList<> onDisable;

  void OnEnable() override;
  void OnDisable() override;
};
