// Starts the game over at night 1, leaving the game-won mark alone.
#include "game/menu/ResetGameScore.h"

#include "engine/ui/LocalizedText.h"
#include "game/menu/PlayNight.h"
#include "game/save/JSONController.h"
#include "game/save/PlayerPrefsSafe.h"

void ResetGameScore::Reset() {
  PlayNight::currentNight() = 1;
  PlayerPrefsSafe::SetInt("currentNight", 1);
  if (auto& save = Core::JSONController::singleton()) save->StartAfresh();
  if (!NightNum) return;
  NightNum->SetParameter("Index", "1");
  NightNum->Apply();
}
