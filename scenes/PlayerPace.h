// The player's own pace: how long they take from a cue the frame shows to the counter they chose for it,
// measured during their nights and kept in the save for the custom night's chance.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "scenes/present/EnemyKind.h"
#include "scenes/present/Frame.h"
#include "scenes/present/FramePresenter.h"

namespace engine {
class World;
}

// Follows the cues and the controls the player uses, on the world's game clock (a paused night stops it):
// a visitor standing in the office while the player faces it, until the device that drives him off is
// pressed; Varnok walking onto the feed being watched, until that camera is tapped again.
class PaceMeter {
 public:
  // The longest wait that still answers a cue: a longer one is a player who looked away, not their pace.
  static constexpr double kLongest = 5.0;

  // One look at what the player is shown at game time `now` (seconds); `atMonitor`: the monitor fills it.
  void Saw(const present::Frame& frame, bool atMonitor, double now);
  // A control of the scene used at `now`; the reaction it completes, if it answers a cue.
  std::optional<double> Used(std::string_view action, int index, double now);

 private:
  static constexpr std::array<std::pair<present::EnemyKind, std::string_view>, 3> kVisitors{{
      {present::EnemyKind::Dominik, "call"},
      {present::EnemyKind::John, "dog"},
      {present::EnemyKind::Quorrin, "buy"},
  }};
  // When the frame began to show each cue; none while it is not shown.
  std::array<std::optional<double>, kVisitors.size()> visitorSince_{};
  std::optional<double> varnokSince_;
  int varnokFeed_ = 0;
  int feedShown_ = 0;  // the feed of the last look, 0 when the monitor showed none
};

// The kept pace: the median of the player's last reactions, robust to the odd slow or lucky one.
class KeptPace {
 public:
  static constexpr const char* kPreference = "ReactionTime";
  static constexpr const char* kSamplesPreference = "ReactionSamples";
  static constexpr int kKept = 15;
  // What the save may hold: a human hand takes at least this long, and a pace past kLongest was never kept.
  static constexpr double kFastest = 0.05;

  // Adds one reaction of `seconds` to the last ones kept and stores their median as the pace.
  static void Add(engine::World& world, double seconds);
  // The pace the save holds; none when the player has not yet been measured, or when the save holds a
  // value the game never writes (logged through `world`'s log).
  static std::optional<double> Read(engine::World& world);
  // Median of `samples` (not empty).
  static double Median(std::vector<double> samples);
};

// Measures the player's nights in a frontend a person plays; headless bots are not measured.
class PlayerPace : public engine::Component {
 public:
  // From now on every night scene of `world` measures the player.
  static void Attach(engine::World& world);

  void Start() override;
  void Update() override;

 private:
  std::optional<present::FramePresenter> presenter_;
  present::Frame frame_;
  PaceMeter meter_;
};
