// Counts the night's time at the monitor (game time, so a pause or a kill screen adds none), the
// drive-offs of the visitors that come for the player and the continues, and writes them into the win
// screen. The continues are the kill manager's typed events, so every way back into the night counts.
#include "scenes/WinSummary.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/LocalizedText.h"
#include "game/enemies/Enemy.h"
#include "game/night/KillerManager.h"
#include "game/night/MonitorTurn.h"
#include "game/night/NightEvent.h"

void WinSummary::Start() {
  lastTime_ = engine::ToSeconds(world().GameTime());
  for (Enemy* enemy : enemies)
    if (enemy && enemy->ComesForPlayer())
      enemy->LookComplete.Add(engine::Callback<>::Bind(this, &WinSummary::Counted));
  KillerManager::Events().Add(engine::Callback<const NightEvent&>::Bind(this, &WinSummary::Heard));
}

void WinSummary::Heard(const NightEvent& event) {
  if (event.kind == NightEvent::Kind::Continue) ++continues_;
}

void WinSummary::Update() {
  const double now = engine::ToSeconds(world().GameTime());
  if (MonitorTurn::MonitorActive()) monitorSeconds_ += now - lastTime_;
  lastTime_ = now;
}

void WinSummary::Fill() {
  if (!text) return;
  const auto seconds = static_cast<long>(std::lround(monitorSeconds_));
  text->SetParameter("Minutes", std::to_string(seconds / 60));
  text->SetParameter("Seconds", std::to_string(seconds % 60));
  text->SetParameter("DrivenOff", std::to_string(drivenOff_));
  text->SetParameter("Continues", std::to_string(ContinuesUsed()));
}
