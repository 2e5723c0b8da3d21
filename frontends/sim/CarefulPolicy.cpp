// Decides the careful player's next actions from one look.
#include "frontends/sim/CarefulPolicy.h"

#include <utility>

namespace {

using present::CueKind;
using present::EnemyKind;
using present::MonitorState;
using K = PlayerAction::Kind;

// Sounds that say someone has come into the office.
constexpr CueKind kArrivals[] = {CueKind::QuorrinHum, CueKind::ThinBreath,     CueKind::DominikRise,
                                 CueKind::JohnCreak,  CueKind::ImportantKnock, CueKind::DoorLeft};

// A new sound: one that still plays when someone has already been dealt with is no news.
bool HearsArrival(const BotView& view) {
  for (CueKind cue : kArrivals) {
    if (view.HeardBegin(cue)) return true;
  }
  return false;
}

}  // namespace

BotPlan CarefulPolicy::Decide(const BotView& view, double now) {
  if (HearsArrival(view)) arrivalAt_ = now;
  return view.atMonitor ? AtMonitor(view, now) : InOffice(view, now);
}

BotPlan CarefulPolicy::InOffice(const BotView& view, double now) {
  officeSeenAt_ = now;
  watched_ = -1;
  blinked_ = false;
  BotPlan plan;
  if (!view.lampLit) plan.actions.push_back(K::Lamp);
  const bool dominik = view.Sees(EnemyKind::Dominik, 0);
  const bool john = view.Sees(EnemyKind::John, 0);
  const bool quorrin = view.Sees(EnemyKind::Quorrin, 0);
  if (dominik || john || quorrin) {
    // They leave only with the generator off and their device used; every press re-decides, so all of
    // them at once, then stillness.
    if (view.generatorRunning) {
      plan.actions.push_back(K::Generator);
      countering_ = false;
    }
    if (!countering_ || now - counteredAt_ > kKeepStillSeconds) {
      if (dominik) plan.actions.push_back(K::Call);
      if (john) plan.actions.push_back(K::Dog);
      if (quorrin) plan.actions.push_back(K::Buy);
      countering_ = true;
      counteredAt_ = now;
    }
    return plan;
  }
  countering_ = false;
  if (view.Sees(EnemyKind::ImportantBrutan, 0)) return plan;  // he leaves only while faced
  // Someone was heard coming in: give him the moment he takes to show himself.
  if (now - arrivalAt_ < kShowUpSeconds) return plan;
  // The generator's noise first; a visitor it brings out shows itself before the turn. Nothing new to
  // take in: back to the cameras is a routine.
  plan.routine = plan.actions.empty();
  plan.actions.push_back(view.generatorRunning ? K::Monitor : K::Generator);
  return plan;
}

BotPlan CarefulPolicy::AtMonitor(const BotView& view, double now) {
  const bool varnok = view.feed != 0 && view.Sees(EnemyKind::Varnok, view.feed);
  const bool glanceDue = !varnok && now - officeSeenAt_ > skill_.glance;
  if (view.monitor == MonitorState::Lag) {
    blinked_ = true;
    return {};  // the controls come back with the picture
  }
  const bool afterBlink = std::exchange(blinked_, false);
  // Someone came in since the last look round (a turn that found the controls gone is tried again).
  if (arrivalAt_ > officeSeenAt_ || view.monitor == MonitorState::CamerasDown) return {{K::Armchair}};
  if (glanceDue) return {{K::Armchair}, true};
  if (view.cameras == 0 || !view.generatorRunning) return {{K::Armchair}};  // the power is in the office
  if (view.feed != watched_) {
    watched_ = view.feed;
    watchedSince_ = now;
    varnokFromTheStart_ = varnok;
  }
  if (view.feed != 0) {
    lastCamera_ = view.feed;
    varnokOnLast_ = varnok;
  }
  // Back from the office, the sweep goes on where it stopped (and back to Varnok, if he was there).
  const int from = view.feed != 0 ? view.feed : lastCamera_;
  const int next = view.feed == 0 && varnokOnLast_ ? lastCamera_ : from % view.cameras + 1;
  if (varnok) {
    // Seen since the camera was chosen, with no blink of the feed since: he was found there.
    if (varnokFromTheStart_ && !afterBlink) return {};
    // He walked onto the camera being watched (the feed blinked as he landed), which does not count as
    // finding him: tap the camera again. A blink for another's move costs a tap and nothing else.
    watched_ = -1;
    return {{PlayerAction{K::Camera, view.feed}}};
  }
  // The sweep goes on: the next camera comes at a hand's pace once this one has been taken in.
  if (view.feed == 0 || now - watchedSince_ >= skill_.attention)
    return {{PlayerAction{K::Camera, next}}, true};
  return {};
}
