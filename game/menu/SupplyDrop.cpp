// Orders, delivers and collects the supply drop, and shows which of the three it is at.
#include "game/menu/SupplyDrop.h"

#include "engine/object/GameObject.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/timers/TimeSystem.h"

// Made after its countdown, so the countdown has started (or not) by now. An order that is no longer
// counting ran out while its scene was gone (the heartbeat of other scenes ticks a kept countdown on,
// with no one to hear its end): it has arrived.
void SupplyDrop::Start() {
  if (!counting_ && PlayerPrefsSafe::GetInt(kOrdered, 0) == 1) {
    PlayerPrefsSafe::SetInt(kOrdered, 0);
    PlayerPrefsSafe::SetInt(kReady, 1);
  }
  Show();
}

void SupplyDrop::Order() {
  if (!countdown || counting_) return;
  countdown->Active();
  // A countdown that ran on and ran out in this scene still holds its spent time: asked again, it only
  // reports the end. The second ask starts it afresh.
  if (!counting_) countdown->Active();
  Show();
}

void SupplyDrop::Collect() {
  if (PlayerPrefsSafe::GetInt(kReady, 0) != 1) return;
  PlayerPrefsSafe::SetInt(kReady, 0);
  PlayerPrefsSafe::SetInt(kSpare, 1);
  Show();
}

void SupplyDrop::OnCountdownStart() {
  counting_ = true;
  PlayerPrefsSafe::SetInt(kOrdered, 1);
  Show();
}

void SupplyDrop::OnCountdownEnd() {
  counting_ = false;
  if (PlayerPrefsSafe::GetInt(kOrdered, 0) == 1) {
    PlayerPrefsSafe::SetInt(kOrdered, 0);
    PlayerPrefsSafe::SetInt(kReady, 1);
  }
  Show();
}

void SupplyDrop::Show() {
  const bool ready = PlayerPrefsSafe::GetInt(kReady, 0) == 1;
  if (orderButton) orderButton->SetActive(!counting_ && !ready);
  if (counting) counting->SetActive(counting_);
  if (collectButton) collectButton->SetActive(ready && !counting_);
  if (spareLabel) spareLabel->SetActive(HasSpare());
  if (givesLabel) givesLabel->SetActive(!HasSpare());
}

bool SupplyDrop::HasSpare() {
  return PlayerPrefsSafe::GetInt(kSpare, 0) == 1;
}

void SupplyDrop::UseSpare() {
  PlayerPrefsSafe::SetInt(kSpare, 0);
}
