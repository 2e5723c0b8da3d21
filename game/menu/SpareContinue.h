// Adds the spare continue from the menu's supply drop to a night's continue offer, and uses it up.
#pragma once

#include "engine/object/Component.h"

class ContinueOffer;

// The offer's own allowance (from nights.json) goes first; the continue past it is the spare one, and
// granting it takes the spare out of the save.
class SpareContinue : public engine::Component {
 public:
  ContinueOffer* offer = nullptr;

  // As the night starts, before any kill.
  void Awake() override;
  // Bound to the offer's Activate: a continue granted (the offer has counted it).
  void Granted();

 private:
  int allowance_ = 0;  // the offer's own, without the spare
  bool spare_ = false;
};
