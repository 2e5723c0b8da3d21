// The continue button: grants up to CountContinueMax continues, then hides itself at the next press.
#pragma once

#include <algorithm>

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

// The allowance lives with the object, so a reloaded night starts with a full one. It is the one count
// of the continues: the spare continue, the kill screen's allowance and whoever follows the night read it
// here.
class ContinueOffer : public engine::Component {
 public:
  // What one granted continue does.
  engine::EventList<> Activate;
  int CountContinueMax = 0;

  // The N-th press of an allowance of N is still granted; press N + 1 hides the button.
  void OfferContinue();
  // Continues granted so far; a grant is counted before its Activate runs, so what it does sees it.
  int Granted() const { return CountContinue; }
  // Continues the allowance still grants.
  int Left() const { return std::max(0, CountContinueMax - CountContinue); }

 private:
  int CountContinue = 0;
};
