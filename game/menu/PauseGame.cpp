// Freezes and unfreezes the game's time, tweens and sound; the system's pause freezes it too.
#include "game/menu/PauseGame.h"

#include "engine/services/Platform.h"
#include "engine/tween/Tweens.h"

void PauseGame::OnApplicationPause(bool paused) {
  OnPause.Invoke();
  if (paused) Enable(true);
}

void PauseGame::Enable(bool value) {
  const float scale = value ? 0.0f : 1.0f;
  world().SetTimeScale(scale);
  world().tweens().SetTimeScale(scale);
  world().platform().SetAudioPaused(value);
}
