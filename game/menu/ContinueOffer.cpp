// The continue button: grants up to CountContinueMax continues, then hides itself at the next press.
#include "game/menu/ContinueOffer.h"

#include "engine/object/GameObject.h"

void ContinueOffer::OfferContinue() {
  if (CountContinue >= CountContinueMax) {
    gameObject().SetActive(false);
    return;
  }
  ++CountContinue;
  Activate.Invoke();
}
