// Builds what a kill screen says besides its picture: who it was, a hint for next time, how many
// continues are left, and the coin that Try your luck tosses. Every text is the locale's.
#pragma once

#include "scenes/present/EnemyKind.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ContinueAllowance;
class ContinueOffer;
class RandomOfferButton;

class KillScreenBuilder {
 public:
  // The killer's name at the top of its kill screen and the hint at the bottom.
  static void Words(engine::GameObject& panel, present::EnemyKind who);
  // The count of continues left under the kill screens' buttons, read each time they come up.
  static void ContinuesLeft(engine::GameObject& controls, const ContinueAllowance& allowance);
  // The coin above the right-hand column, on the canvas so that it stays when the kill screen goes; a
  // press of `lucky` tosses it, and its draw is made when it lands: heads is a continue of `luck`.
  static void Coin(engine::GameObject& canvas, engine::Button& lucky, RandomOfferButton& draw,
                   ContinueOffer& luck, int layer);
};
