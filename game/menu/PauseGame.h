// Freezes and unfreezes the game's time, tweens and sound; the system's pause and a lost focus freeze it too.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

class PauseGame : public engine::Component {
 public:
  // Run when the system pauses the application and again when it resumes it, and when the application
  // loses the focus.
  engine::EventList<> OnPause;

  // A resume from the system leaves the game frozen until something calls Enable(false).
  void OnApplicationPause(bool paused) override;
  // Losing the focus freezes the game as a pause from the system does; getting it back changes nothing.
  void OnApplicationFocus(bool focused) override;

  void Enable(bool value);
};
