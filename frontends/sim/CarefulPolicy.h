// The careful player's rules: the office first, then the cameras, turning round at every sound behind.
#pragma once

#include "frontends/sim/BotPolicy.h"
#include "frontends/sim/BotSkill.h"

// From the armchair it lights the lamp (Thin Brutan stays out, Fat Brutan goes back), and with Dominik,
// John or Quorrin in the office it switches the generator off and uses their devices all at once, the
// buy button last (its flag holds only for its own threat check), then keeps still; facing Important
// Brutan it stays put. Otherwise it switches the generator on and turns to the monitor, where it goes
// through the cameras, a few moments on each, until it finds Varnok and watches him away; if he lands on
// the camera it watches (the feed blinks), it taps that camera again. It turns round when it hears
// someone come in, when the cameras are knocked out, and every little while.
class CarefulPolicy : public BotPolicy {
 public:
  explicit CarefulPolicy(BotSkill skill) : skill_(skill) {}

  BotPlan Decide(const BotView& view, double now) override;

  // How long a device's countdown needs the office left alone after the press.
  static constexpr double kKeepStillSeconds = 3.5;
  // How long a visitor heard coming in may take to be seen (Dominik rises out of the floor).
  static constexpr double kShowUpSeconds = 2.5;

 private:
  BotPlan InOffice(const BotView& view, double now);
  BotPlan AtMonitor(const BotView& view, double now);

  BotSkill skill_;
  double officeSeenAt_ = 0;
  double arrivalAt_ = -100;  // when the last sound of someone coming in began
  bool countering_ = false;
  double counteredAt_ = 0;
  // The camera the last look at the monitor showed, since when, and whether Varnok was in it then.
  int watched_ = -1;
  double watchedSince_ = 0;
  bool varnokFromTheStart_ = false;
  // The feed blanked out since the last clear look: someone moved on or off the camera shown.
  bool blinked_ = false;
  // The camera the sweep was on when it last left the monitor, and whether Varnok stood in it.
  int lastCamera_ = 0;
  bool varnokOnLast_ = false;
};
