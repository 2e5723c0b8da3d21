// Counts the night's time at the monitor (game time, so a pause or a kill screen adds none), the
// drive-offs and the continues, and writes them into the win screen.
#include "scenes/WinSummary.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/LocalizedText.h"
#include "game/enemies/Enemy.h"
#include "game/menu/ContinueOffer.h"
#include "game/night/MonitorTurn.h"

void WinSummary::Start() {
  lastTime_ = engine::ToSeconds(world().GameTime());
  for (Enemy* enemy : enemies)
    if (enemy) enemy->LookComplete.Add(engine::Callback<>::Bind(this, &WinSummary::Counted));
}

void WinSummary::Update() {
  const double now = engine::ToSeconds(world().GameTime());
  if (MonitorTurn::MonitorActive()) monitorSeconds_ += now - lastTime_;
  lastTime_ = now;
}

int WinSummary::ContinuesUsed() const {
  int used = 0;
  for (const ContinueOffer* offer : continues)
    if (offer) used += offer->Granted();
  return used;
}

void WinSummary::Fill() {
  if (!text) return;
  const auto seconds = static_cast<long>(std::lround(monitorSeconds_));
  text->SetParameter("Minutes", std::to_string(seconds / 60));
  text->SetParameter("Seconds", std::to_string(seconds % 60));
  text->SetParameter("DrivenOff", std::to_string(drivenOff_));
  text->SetParameter("Continues", std::to_string(ContinuesUsed()));
}
