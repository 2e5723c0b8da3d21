// Freezes and unfreezes the game's time, tweens and sound; the system's pause and a lost focus freeze it too.
#include "game/menu/PauseGame.h"

#include "game/menu/TimeHold.h"

void PauseGame::OnApplicationPause(bool paused) {
  OnPause.Invoke();
  if (paused) Enable(true);
}

void PauseGame::OnApplicationFocus(bool focused) {
  // Another window in front is as good as away: the night must not run on unseen. Getting the focus
  // back leaves the pause screen up, as a resume from the system does.
  if (focused) return;
  OnPause.Invoke();
  Enable(true);
}

void PauseGame::Enable(bool value) {
  TimeHold::Set(TimeHold::Reason::Pause, value);
}
