// Try your luck as a coin toss: a press spins the coin for a moment, then the lucky button's draw is made
// and the coin lands on what it gave (heads, a continue; tails, the try is gone), shown a moment longer.
#pragma once

#include "engine/core/Routine.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
class LocalizedText;
class UiRect;
}  // namespace engine

class RandomOfferButton;

// On the coin's own object, which stays in play when the kill screen goes (heads) or the lucky button
// does (tails), so the result is seen either way.
class CoinToss : public engine::Component {
 public:
  static constexpr float kSpinSeconds = 0.8f;
  static constexpr float kShownSeconds = 1.5f;
  static constexpr float kTurnsPerSecond = 3.0f;

  // The lucky button and its draw; a toss that lands after the button has gone (the player continued
  // meanwhile) draws nothing.
  RandomOfferButton* draw = nullptr;
  engine::GameObject* button = nullptr;
  // The coin: its face (a rect whose width turns with the spin, and the side it shows) and the line that
  // says what the toss gave.
  engine::UiRect* face = nullptr;
  engine::LocalizedText* side = nullptr;
  engine::LocalizedText* result = nullptr;

  // A press of the lucky button; ignored while a toss is in the air.
  void Toss();
  // What the draw gave, bound to the continue offer's Activate and the draw's Default.
  void Won();
  void Lost();

 private:
  enum class Outcome { None, Heads, Tails };

  engine::Routine Spin();
  engine::Routine Turn();
  // Makes the draw and shows its result; false when the lucky button has gone meanwhile.
  bool Land();

  Outcome outcome_ = Outcome::None;
  bool tossing_ = false;
  bool spinning_ = false;
  bool drawing_ = false;
  float width_ = 0.0f;
};
