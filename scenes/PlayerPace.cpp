// The player's pace, from the frames they are shown and the controls they use.
#include "scenes/PlayerPace.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "game/night/KillerManager.h"
#include "game/night/MonitorTurn.h"
#include "game/save/PlayerPrefsSafe.h"
#include "scenes/SceneControls.h"

namespace {

// Turns what a player sees and presses into a stored reaction time. In a scene that has a
// KillerManager, Update shows each frame to the meter, which notes when a cue began; a used
// control arrives through the SceneControls event, and a wait it completes goes to KeptPace. That
// keeps a short list of reactions and their median in the preferences, where Read finds the
// median. Looks and presses must be timed on the same clock, since a reaction is the difference
// between the two.
bool Shows(const present::Frame& frame, present::EnemyKind kind, int place) {
  return std::any_of(frame.figures.begin(), frame.figures.end(),
                     [&](const present::Figure& figure) { return figure.kind == kind && figure.place == place; });
}

// The kept reactions in milliseconds, "512,430,..."; none when the text is not such a list.
std::optional<std::vector<double>> ParseSamples(std::string_view text) {
  std::vector<double> samples;
  while (!text.empty()) {
    // The last item has no comma after it, so the position is cut down to the text's length.
    const std::size_t comma = std::min(text.find(','), text.size());
    int ms = 0;
    const std::string_view item = text.substr(0, comma);
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), ms);
    // The number must fill the whole item: "512x", or nothing between two commas, rejects the
    // entire list.
    if (error != std::errc{} || end != item.data() + item.size()) return std::nullopt;
    const double seconds = ms / 1000.0;
    if (seconds < KeptPace::kFastest || seconds > PaceMeter::kLongest) return std::nullopt;
    samples.push_back(seconds);
    text.remove_prefix(std::min(comma + 1, text.size()));
  }
  return samples;
}

}  // namespace

void PaceMeter::Saw(const present::Frame& frame, bool atMonitor, double now) {
  if (!atMonitor) {
    // A visitor's cue lasts while he stands there; it ends unanswered once he is gone from the office.
    for (std::size_t i = 0; i < kVisitors.size(); ++i) {
      std::optional<double>& since = visitorSince_[i];
      if (!Shows(frame, kVisitors[i].first, 0)) {
        since.reset();
      } else if (!since) {
        since = now;
      }
    }
    varnokSince_.reset();
    feedShown_ = 0;
    return;
  }
  const present::Monitor& monitor = frame.monitor;
  // A blink of the picture keeps the feed that was watched: Varnok landing on it makes it blink.
  if (monitor.state == present::MonitorState::Lag) return;
  // Feed 0 stands for no feed and must not reach Shows, where place 0 is the office.
  const int feed = monitor.state == present::MonitorState::Feed ? monitor.feed : 0;
  const bool varnok = feed != 0 && Shows(frame, present::EnemyKind::Varnok, feed);
  if (!varnok) {
    varnokSince_.reset();
  } else if (!varnokSince_ && feed == feedShown_) {
    // He walked onto the feed being watched; found by choosing his camera is no cue to answer.
    varnokSince_ = now;
    varnokFeed_ = feed;
  }
  feedShown_ = feed;
}

std::optional<double> PaceMeter::Used(std::string_view action, int index, double now) {
  std::optional<double> since;
  if (action == "camera") {
    // Tapping any camera ends Varnok's wait, but only the camera of the feed he walked onto turns
    // it into a reaction.
    if (index == varnokFeed_) since = varnokSince_;
    varnokSince_.reset();
  }
  for (std::size_t i = 0; i < kVisitors.size(); ++i) {
    // Taking the start time out as it is read lets one wait answer one press at most.
    if (action == kVisitors[i].second) since = std::exchange(visitorSince_[i], std::nullopt);
  }
  // Waits from 0.05 to 5 seconds count: a cue at 11.9 answered at 12.4 gives 0.5, while an answer
  // at 18 gives nothing, though the start is already cleared.
  if (!since || now - *since > kLongest || now - *since < KeptPace::kFastest) return std::nullopt;
  return now - *since;
}

double KeptPace::Median(std::vector<double> samples) {
  const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
  std::nth_element(samples.begin(), middle, samples.end());
  if (samples.size() % 2 == 1) return *middle;
  // nth_element leaves nothing larger before the middle, so the lower middle is the largest value
  // there: 0.4, 0.9, 0.5, 0.6 gives (0.6 + 0.5) / 2 = 0.55.
  return (*middle + *std::max_element(samples.begin(), middle)) / 2;
}

void KeptPace::Add(engine::World& world, double seconds) {
  std::vector<double> samples;
  if (PlayerPrefsSafe::HasKey(kSamplesPreference)) {
    const std::string kept = PlayerPrefsSafe::GetString(kSamplesPreference);
    if (auto read = ParseSamples(kept)) {
      samples = std::move(*read);
    } else {
      world.log().Warning(
          fmt::format("PlayerPace: the kept reactions \"{}\" cannot be read; the pace starts again", kept));
    }
  }
  samples.push_back(seconds);
  // New reactions go in at the end, so the oldest leave from the front: a sixteenth pushes out the
  // first.
  if (samples.size() > kKept) samples.erase(samples.begin(), samples.end() - kKept);
  std::string text;
  for (double sample : samples) text += fmt::format("{}{:.0f}", text.empty() ? "" : ",", sample * 1000);
  PlayerPrefsSafe::SetString(kSamplesPreference, text);
  PlayerPrefsSafe::SetFloat(kPreference, static_cast<float>(Median(samples)));
}

std::optional<double> KeptPace::Read(engine::World& world) {
  if (!PlayerPrefsSafe::HasKey(kPreference)) return std::nullopt;
  const float kept = PlayerPrefsSafe::GetFloat(kPreference, -1.0f);
  // NaN is turned away here too, as both comparisons with it are false.
  if (kept >= kFastest && kept <= PaceMeter::kLongest) return kept;
  world.log().Warning(fmt::format("PlayerPace: the kept reaction time {} s is not one a night measures; a quick "
                                  "player's is used",
                                  kept));
  return std::nullopt;
}

void PlayerPace::Attach(engine::World& world) {
  world.scenes().OnSceneActivated([](engine::Scene& scene) {
    if (scene.FindComponent<KillerManager>()) scene.CreateObject("PlayerPace").AddComponent<PlayerPace>();
  });
}

void PlayerPace::Start() {
  presenter_.emplace(world());
  SceneControls* controls = gameObject().scene().FindComponent<SceneControls>();
  if (!controls) return;
  controls->used.AddListener(*this, [this](const std::string& action, int index) {
    if (const auto reaction = meter_.Used(action, index, engine::ToSeconds(world().GameTime())))
      KeptPace::Add(world(), *reaction);
  });
}

void PlayerPace::Update() {
  // The presenter exists only once Start has run, and the frame must be filled before the meter
  // looks at it.
  presenter_->Present(frame_, present::Detail::Glance);
  meter_.Saw(frame_, MonitorTurn::MonitorActive(), engine::ToSeconds(world().GameTime()));
}
