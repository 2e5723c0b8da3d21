// Hides what would offer a continue once the night has none left.
#include "scenes/ContinueAllowance.h"

#include "engine/object/GameObject.h"
#include "game/menu/ContinueOffer.h"

void ContinueAllowance::Start() {
  HideWhenSpent();
}

void ContinueAllowance::Granted() {
  HideWhenSpent();
}

int ContinueAllowance::Left() const {
  return offer ? offer->Left() : 0;
}

void ContinueAllowance::HideWhenSpent() {
  if (Left() > 0) return;
  for (engine::GameObject* button : buttons)
    if (button) button->SetActive(false);
}
