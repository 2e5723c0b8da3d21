// A lucky button: about half of its presses go to a continue offer, the others to its own list.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

class ContinueOffer;

class RandomOfferButton : public engine::Component {
 public:
  // The offer a winning draw uses.
  engine::Handle<ContinueOffer> continueOffer;
  // What a losing draw does.
  engine::EventList<> Default;

  // A draw in [0, 100] of 50 or less wins. A win with no offer linked does nothing but log a line.
  void EventReturn();

  static bool Wins(float draw) { return draw <= 50.0f; }
};
