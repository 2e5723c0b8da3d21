// Freezes and unfreezes the game's time, tweens and sound; the system's pause freezes it too.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

class PauseGame : public engine::Component {
 public:
  // Run when the system pauses the application and again when it resumes it.
  engine::EventList<> OnPause;

  // A resume from the system leaves the game frozen until something calls Enable(false).
  void OnApplicationPause(bool paused) override;

  void Enable(bool value);
};
