// The continue button: grants up to CountContinueMax continues, then hides itself at the next press.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

// The allowance lives with the object, so a reloaded night starts with a full one.
class ContinueOffer : public engine::Component {
 public:
  // What one granted continue does.
  engine::EventList<> Activate;
  int CountContinueMax = 0;

  // The N-th press of an allowance of N is still granted; press N + 1 hides the button.
  void OfferContinue();

 private:
  int CountContinue = 0;
};
