// Counts the night's continues and hides what would offer one once none is left.
#include "scenes/ContinueAllowance.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "game/menu/ContinueOffer.h"

void ContinueAllowance::Start() {
  HideWhenSpent();
}

void ContinueAllowance::Granted() {
  ++granted_;
  HideWhenSpent();
}

int ContinueAllowance::Left() const {
  return offer ? std::max(0, offer->CountContinueMax - granted_) : 0;
}

void ContinueAllowance::HideWhenSpent() {
  if (Left() > 0) return;
  for (engine::GameObject* button : buttons)
    if (button) button->SetActive(false);
}
