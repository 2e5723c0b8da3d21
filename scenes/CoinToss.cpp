// The coin's spin, the draw when it lands, and the result it shows.
#include "scenes/CoinToss.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiRect.h"
#include "game/menu/RandomOfferButton.h"

void CoinToss::Toss() {
  if (tossing_ || !draw) return;
  tossing_ = true;
  gameObject().SetActive(true);
  StartCoroutine(Spin());
}

void CoinToss::Won() {
  if (drawing_) outcome_ = Outcome::Heads;
}

void CoinToss::Lost() {
  if (drawing_) outcome_ = Outcome::Tails;
}

engine::Routine CoinToss::Spin() {
  if (face && width_ == 0.0f) width_ = face->size.x;
  if (result) result->gameObject().SetActive(false);
  spinning_ = true;
  StartCoroutine(Turn());
  // The draw is made at its own time, whatever the frame rate; only the coin's look goes by frames. It
  // spins on the unscaled clock: the night's time stands still under the kill screen it is tossed on.
  co_await engine::WaitForSecondsRealtime{kSpinSeconds};
  spinning_ = false;
  if (face) face->size.x = width_;
  if (Land()) co_await engine::WaitForSecondsRealtime{kShownSeconds};
  tossing_ = false;
  gameObject().SetActive(false);
}

engine::Routine CoinToss::Turn() {
  const double start = engine::ToSeconds(world().RealTime());
  while (spinning_) {
    // Seen edge on twice a turn, the coin shows its sides in turn.
    const double turn = (engine::ToSeconds(world().RealTime()) - start) * kTurnsPerSecond;
    if (face) face->size.x = width_ * static_cast<float>(std::fabs(std::cos(turn * engine::kPi)));
    if (side) side->SetTerm(std::fmod(turn, 1.0) < 0.5 ? "Kill/Coin/Heads" : "Kill/Coin/Tails");
    co_await engine::NextFrame{};
  }
}

bool CoinToss::Land() {
  // The player went on while the coin was in the air: there is nothing to draw for.
  if (!button || !button->activeInHierarchy()) return false;
  outcome_ = Outcome::None;
  drawing_ = true;
  draw->EventReturn();
  drawing_ = false;
  // A winning draw finds no continue when the offer is used up: heads, and nothing to show for it.
  if (side) side->SetTerm(outcome_ == Outcome::Tails ? "Kill/Coin/Tails" : "Kill/Coin/Heads");
  if (result) {
    result->gameObject().SetActive(true);
    result->SetTerm(outcome_ == Outcome::Heads   ? "Kill/Coin/Won"
                    : outcome_ == Outcome::Tails ? "Kill/Coin/Lost"
                                                 : "Kill/Coin/Spent");
  }
  return true;
}
