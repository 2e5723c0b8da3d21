// A lucky button: about half of its presses go to a continue offer, the others to its own list.
#include "game/menu/RandomOfferButton.h"

#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/menu/ContinueOffer.h"

void RandomOfferButton::EventReturn() {
  const float draw = world().random().Range(0.0f, 100.0f);
  if (!Wins(draw)) {
    Default.Invoke();
    return;
  }
  if (ContinueOffer* offer = continueOffer.Get()) {
    offer->OfferContinue();
    return;
  }
  log().Info("RandomOfferButton: no continue offer is linked; the winning press does nothing");
}
