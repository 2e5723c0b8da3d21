// A custom night's win raises the best score (never lowers it) and gives the stars it earned.
#include "game/menu/CustomNightScore.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "game/night/KillerManager.h"
#include "game/night/NightTime.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"

void CustomNightScore::Start() {
  NightTime::onTimeEnd().Add(engine::Callback<>::Bind(this, &CustomNightScore::Won));
}

void CustomNightScore::Won() {
  // The kill manager wins first and shows its win screen; where it did not win, neither does the score.
  KillerManager* killer = KillerManager::singleton().Get();
  if (!killer || !killer->PanelWin || !killer->PanelWin->activeSelf()) return;
  const int best = PlayerPrefsSafe::GetInt(kBestScore, 0);
  if (Score > best) PlayerPrefsSafe::SetInt(kBestScore, Score);
  if (FourAtTen) PlayerPrefsSafeX::SetBool(kStarFourAtTen, true);
  if (AllAtTwenty) PlayerPrefsSafeX::SetBool(kStarAllAtTwenty, true);
  log().Info(fmt::format("Custom night won with {} (best {})", Score, std::max(Score, best)));
}
