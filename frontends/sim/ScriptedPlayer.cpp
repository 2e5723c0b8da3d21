// The bot's rules: office first, then the cameras; actions only through the player's controls.
#include "frontends/sim/ScriptedPlayer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "frontends/sim/PlayerActionText.h"

namespace {

// Sounds that say someone has come into the office.
constexpr const char* kOfficeSounds[] = {"Night/QuorrinHum", "Night/ThinBreath",     "Night/DominikRise",
                                         "Night/JohnCreak",  "Night/ImportantKnock", "Night/DoorLeft"};

// Office visitors who leave only with the generator off and their device used.
bool NeedsQuiet(const PlayerView& v) {
  return v.InOffice("Quorrin") || v.InOffice("Dominik") || v.InOffice("John");
}

}  // namespace

void ScriptedPlayer::Attach(engine::World& world, Settings settings) {
  auto player = std::make_shared<ScriptedPlayer>(world, settings);
  player->self_ = player;
  world.AfterRealTime(engine::Duration{0}, [player] { player->Think(); });
}

ScriptedPlayer::ScriptedPlayer(engine::World& world, Settings settings)
    : world_(world), settings_(settings), actions_(world), observer_(world) {}

double ScriptedPlayer::Now() const {
  return engine::ToSeconds(world_.RealTime());
}

bool ScriptedPlayer::Act(const PlayerAction& action) {
  const bool done = actions_.Perform(action);
  if (settings_.trace)
    world_.log().Info("bot: " + PlayerActionText::Name(action) + (done ? "" : " (not in reach)"));
  return done;
}

int ScriptedPlayer::Cameras() {
  if (cameras_ == 0) {
    while (actions_.CanPerform(PlayerAction{PlayerAction::Kind::Camera, cameras_ + 1})) ++cameras_;
  }
  return cameras_;
}

bool ScriptedPlayer::HearsOffice(const PlayerView& view) const {
  return std::any_of(std::begin(kOfficeSounds), std::end(kOfficeSounds),
                     [&](const char* clip) { return view.Hears(clip); });
}

void ScriptedPlayer::Think() {
  const PlayerView view = observer_.Look();
  if (view.ScreenUp("Win") || view.scene.empty()) return;
  if (!view.KilledBy().empty()) {
    if (settings_.continueOnKill && !Act(PlayerAction::Kind::Continue)) Act(PlayerAction::Kind::Lucky);
    countering_ = false;
  } else if (!view.ScreenUp("Pause")) {
    if (view.atMonitor) {
      AtMonitor(view);
    } else {
      InOffice(view);
    }
  }
  auto self = self_.lock();
  world_.AfterRealTime(engine::Seconds(settings_.thinkSeconds), [self] { self->Think(); });
}

void ScriptedPlayer::InOffice(const PlayerView& view) {
  lastGlance_ = Now();
  lastFeed_ = -1;
  // The lamp keeps Thin Brutan away and sends Fat Brutan back out of the door.
  if (!view.lampLit) Act(PlayerAction::Kind::Lamp);
  if (NeedsQuiet(view)) {
    if (view.generatorRunning) {
      Act(PlayerAction::Kind::Generator);
      countering_ = false;
    }
    // Each device's window outlasts the look it starts, unless another action re-decides it: use them
    // all at once, the buy button last (its flag holds only for its own check), then keep still.
    if (!countering_ || Now() - counteredAt_ > 3.5) {
      if (view.InOffice("Dominik")) Act(PlayerAction::Kind::Call);
      if (view.InOffice("John")) Act(PlayerAction::Kind::Dog);
      if (view.InOffice("Quorrin")) Act(PlayerAction::Kind::Buy);
      countering_ = true;
      counteredAt_ = Now();
    }
    return;
  }
  countering_ = false;
  // Important Brutan leaves only while faced.
  if (view.InOffice("ImportantBrutan")) return;
  if (!view.generatorRunning) {
    Act(PlayerAction::Kind::Generator);
    return;  // let a visitor that the noise brings out show itself first
  }
  Act(PlayerAction::Kind::Monitor);
}

void ScriptedPlayer::AtMonitor(const PlayerView& view) {
  const bool glanceDue = Now() - lastGlance_ > settings_.officeGlanceSeconds;
  if (HearsOffice(view) || glanceDue || view.picture == PlayerView::Picture::CamerasDown) {
    if (Act(PlayerAction::Kind::Armchair)) return;
  }
  if (view.picture == PlayerView::Picture::Static) return;  // the controls are back when the picture is
  const int cameras = Cameras();
  if (cameras == 0) {
    Act(PlayerAction::Kind::Armchair);  // no power: the generator is in the office
    return;
  }
  const bool varnok = view.feed != 0 && view.InFeed("Varnok");
  if (varnok) {
    // He walked onto the camera being watched: that does not count as being seen, so look again.
    if (lastFeed_ == view.feed && !varnokWasThere_) {
      Act(PlayerAction{PlayerAction::Kind::Camera, view.feed % cameras + 1});
      Act(PlayerAction{PlayerAction::Kind::Camera, view.feed});
    }
  } else {
    Act(PlayerAction{PlayerAction::Kind::Camera, view.feed % cameras + 1});
  }
  const PlayerView after = observer_.Look();
  lastFeed_ = after.feed;
  varnokWasThere_ = after.InFeed("Varnok");
}
