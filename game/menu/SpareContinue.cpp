// Raises the night's continue allowance by one while a spare continue waits, and spends it when used.
#include "game/menu/SpareContinue.h"

#include "game/menu/ContinueOffer.h"
#include "game/menu/SupplyDrop.h"

void SpareContinue::Awake() {
  if (!offer) return;
  allowance_ = offer->CountContinueMax;
  spare_ = SupplyDrop::HasSpare();
  if (spare_) offer->CountContinueMax = allowance_ + 1;
}

void SpareContinue::Granted() {
  if (!spare_ || !offer || offer->Granted() <= allowance_) return;
  spare_ = false;
  SupplyDrop::UseSpare();
}
