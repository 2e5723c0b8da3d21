// Switches the jitter effect on at start when the "Effect human" option is on.
#include "game/menu/ActivateHumanEffect.h"

#include "engine/fx/Jitter.h"
#include "game/save/PlayerPrefsSafe.h"

bool ActivateHumanEffect::active() const {
  return PlayerPrefsSafe::GetInt("Effect human", 0) == 1;
}

void ActivateHumanEffect::Start() {
  if (active() && EffectHuman) EffectHuman->SetEnabled(true);
}
