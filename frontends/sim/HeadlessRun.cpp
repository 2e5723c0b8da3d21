// The headless run loop: actions as real-time events, frames cut at scene changes, lines cut at the end.
#include "frontends/sim/HeadlessRun.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/Platform.h"
#include "frontends/sim/BotPlayer.h"
#include "frontends/sim/PlayerActionText.h"
#include "frontends/sim/SceneLandmarks.h"
#include "frontends/sim/TemporaryDataDir.h"
#include "game/menu/PlayNight.h"
#include "game/night/KillerManager.h"
#include "game/night/NightTime.h"
#include "scenes/GameBoot.h"
#include "scenes/NightConfig.h"
#include "scenes/NightScene.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/Frame.h"
#include "scenes/present/FramePresenter.h"

namespace {

// A run with no --until ends here at the latest: far past any night, even one the random event lengthens.
constexpr double kLongestRun = 4 * 3600;
// Outside a night a run ends this long after its last action or scene change, once nothing is on its
// way (the cut scene, a transition).
constexpr double kSettledSeconds = 2;

bool ChangesScene(const PlayerAction& action) {
  using K = PlayerAction::Kind;
  return action.kind == K::Reload || action.kind == K::Menu || action.kind == K::Play ||
         action.kind == K::Skip;
}

std::string Stamp(engine::Duration t, std::string_view text) {
  return fmt::format("{:.3f} {}", engine::ToSeconds(t), text);
}

}  // namespace

class HeadlessRunner {
 public:
  HeadlessRunner(const RunOptions& options, const std::function<void(const std::string&)>& onLine)
      : options_(options),
        onLine_(onLine),
        scratch_(options.dataDir.empty() ? std::make_unique<TemporaryDataDir>("nightdesk-run") : nullptr),
        world_(options.seed),
        actions_(world_),
        landmarks_(world_) {}

  engine::World& World() { return world_; }
  // Builds the world and its first scene and plays the very start.
  void Begin();
  // Plays one frame; true once the run has ended (nothing more is played then).
  bool Step();
  // How it ended: once Step said so.
  RunResult End();

 private:
  void Emit(engine::Duration t, std::string_view text);
  void OnLog(const engine::LogLine& line);
  void OnNightEvent(const NightEvent& event);
  void ScheduleActions();
  void OnSceneBuilt(const std::string& name);
  // Registers the game's scenes (the nights with their values adjusted, if asked) and loads the first.
  void Boot();
  // Frame ends: every frame boundary, plus the moment of each action that changes the scene, plus, while
  // a transition closes, each game event: the one that ends the closing lets the next scene in, and the
  // frame must end exactly there for the change to happen at the same moment at any frame rate.
  engine::Duration NextFrameEnd(engine::Duration now, engine::Duration frame, engine::Duration stop);
  std::optional<engine::Duration> NextGameEventWhileClosing(engine::Duration now);
  // The real time at which the game clock reaches `due`, if it runs and is not there yet.
  std::optional<engine::Duration> WhenGameReaches(engine::Duration due, engine::Duration now) const;
  bool InNight();
  // Something on the way outside a night: the cut scene playing, a transition closing or opening.
  bool Stirring();
  // The moment a run outside a night may end, if nothing is on its way then.
  engine::Duration SettledAt() const { return lastEvent_ + engine::Seconds(kSettledSeconds); }
  bool Finished(engine::Duration now);
  void SettleSceneChange();

  const RunOptions options_;
  const std::function<void(const std::string&)> onLine_;
  // Without a save folder of its own the run saves into a throwaway one: it outlives the world, whose
  // unloading night still saves.
  std::unique_ptr<TemporaryDataDir> scratch_;
  engine::World world_;
  PlayerActions actions_;
  SceneLandmarks landmarks_;
  RunResult result_;
  std::shared_ptr<BotPlayer> bot_;
  std::vector<engine::Duration> sceneChanges_;
  std::size_t actionsLeft_ = 0;
  bool changePending_ = false;
  bool started_ = false;
  engine::Duration lastEvent_{};
  std::optional<engine::Duration> wonAt_;
  std::optional<engine::Duration> killedAt_;
  engine::Duration frame_{};
  engine::Duration stop_{};
  std::optional<engine::Duration> tailEnd_;
  struct Line {
    engine::Duration at;
    std::string text;
  };
  std::vector<Line> lines_;
};

void HeadlessRunner::Emit(engine::Duration t, std::string_view text) {
  if (options_.keepLines) lines_.push_back({t, std::string(text)});
}

void HeadlessRunner::OnLog(const engine::LogLine& line) {
  switch (line.level) {
    case engine::LogLevel::Info:
      Emit(line.realTime, line.text);
      break;
    case engine::LogLevel::Warning:
      Emit(line.realTime, "WARNING " + line.text);
      break;
    case engine::LogLevel::Error:
      Emit(line.realTime, "ERROR " + line.text);
      break;
  }
}

void HeadlessRunner::OnNightEvent(const NightEvent& event) {
  const engine::Duration now = world_.RealTime();
  switch (event.kind) {
    case NightEvent::Kind::Kill:
      killedAt_ = now;
      result_.kills.push_back({engine::ToSeconds(now), present::KindOf(event.killer), event.clock});
      break;
    case NightEvent::Kind::Continue:
      killedAt_.reset();
      result_.continues.push_back(engine::ToSeconds(now));
      break;
    case NightEvent::Kind::Win:
      if (!wonAt_) wonAt_ = now;
      break;
  }
}

void HeadlessRunner::Boot() {
  GameBoot::BuildHook hook = [this](const std::string& name) { OnSceneBuilt(name); };
  GameBoot::Register(world_.scenes(), hook);
  if (options_.adjustNight) {
    for (int n = 1; n <= NightScene::kNights; ++n) {
      const std::string name = PlayNight::NightSceneName(n);
      world_.scenes().Register(name, [this, name, hook](engine::Scene& scene) {
        hook(name);
        NightConfigResult read = LoadNightConfig(world_.platform().GameDataPath(), name);
        if (!read.config) return NightScene::Build(scene, name);  // refused, with its log lines
        options_.adjustNight(*read.config);
        NightScene::Build(scene, *read.config);
      });
    }
  }
  if (!world_.scenes().LoadNow(options_.scene.empty() ? GameBoot::kFirstScene : options_.scene))
    throw std::runtime_error("there is no scene \"" + options_.scene + "\" (" + GameBoot::SceneList() + ")");
}

void HeadlessRunner::ScheduleActions() {
  actionsLeft_ = options_.actions.size();
  for (const TimedAction& timed : options_.actions) {
    const engine::Duration at = engine::Seconds(timed.at);
    if (ChangesScene(timed.action)) sceneChanges_.push_back(at);
    const PlayerAction action = timed.action;
    world_.AtRealTimeAsInput(at, [this, action] {
      --actionsLeft_;
      lastEvent_ = world_.RealTime();
      const bool done = actions_.Perform(action);
      Emit(world_.RealTime(), "> " + PlayerActionText::Name(action) + (done ? "" : " (not in reach)"));
      if (done && ChangesScene(action)) changePending_ = true;
    });
  }
  std::sort(sceneChanges_.begin(), sceneChanges_.end());
}

// The change is printed as the new scene is built, ahead of its own lines; a night's win or kill stays
// with that night.
void HeadlessRunner::OnSceneBuilt(const std::string& name) {
  if (!started_) return;
  Emit(world_.RealTime(), "scene " + name);
  lastEvent_ = world_.RealTime();
  wonAt_.reset();
  killedAt_.reset();
}

std::optional<engine::Duration> HeadlessRunner::WhenGameReaches(engine::Duration due, engine::Duration now) const {
  const float scale = world_.TimeScale();
  if (scale <= 0.0f) return std::nullopt;
  const engine::Duration ahead = due - world_.GameTime();
  if (ahead <= engine::Duration{0}) return std::nullopt;
  return now + (scale == 1.0f ? ahead : engine::Seconds(engine::ToSeconds(ahead) / scale));
}

std::optional<engine::Duration> HeadlessRunner::NextGameEventWhileClosing(engine::Duration now) {
  if (landmarks_.Transition() != present::Fade::Closing || world_.TimeScale() != 1.0f) return std::nullopt;
  engine::Scheduler::Head head{};
  if (!world_.scheduler().Peek(engine::Scheduler::Clock::Game, head)) return std::nullopt;
  return WhenGameReaches(head.due, now);
}

engine::Duration HeadlessRunner::NextFrameEnd(engine::Duration now, engine::Duration frame, engine::Duration stop) {
  engine::Duration end = std::min(now + frame, stop);
  if (const auto event = NextGameEventWhileClosing(now); event && *event < end) end = *event;
  if (bot_) {
    if (const engine::Duration look = bot_->NextLook(); look > now && look < end) end = look;
  }
  if (!InNight() && SettledAt() > now && SettledAt() < end) end = SettledAt();
  for (engine::Duration change : sceneChanges_) {
    if (change > now && change < end) return change;
  }
  return end;
}

// A load completes in the frame after the one that started it: a zero-length frame at the same moment
// lets the new scene take over exactly then, whatever the frame rate.
void HeadlessRunner::SettleSceneChange() {
  for (int i = 0; i < 3 && changePending_; ++i) {
    const std::string before = world_.scenes().ActiveSceneName();
    const engine::Scene* scene = world_.scenes().Active();
    world_.Advance(engine::Duration{0});
    if (world_.scenes().Active() != scene || world_.scenes().ActiveSceneName() != before)
      changePending_ = false;
  }
  changePending_ = false;
}

bool HeadlessRunner::InNight() {
  return landmarks_.InNight();
}

bool HeadlessRunner::Stirring() {
  if (InNight()) return false;
  return landmarks_.Transition() != present::Fade::None || landmarks_.CutSceneShown();
}

bool HeadlessRunner::Finished(engine::Duration now) {
  if (options_.until) return now >= engine::Seconds(*options_.until);
  // A game paused with nothing left to resume it stands still for good.
  if (actionsLeft_ == 0 && !bot_ && world_.TimeScale() == 0.0f) return true;
  if (!InNight()) return actionsLeft_ == 0 && now >= SettledAt() && !Stirring();
  if (wonAt_) return actionsLeft_ == 0;
  if (!killedAt_ || actionsLeft_ > 0) return false;
  // A bot player may still take the continue.
  return !bot_ || bot_->GaveUp();
}

void HeadlessRunner::Begin() {
  world_.platform().SetPersistentDataPath(scratch_ ? scratch_->Path() : options_.dataDir);
  world_.log().SetKeepLines(false);
  world_.log().SetSink([this](const engine::LogLine& line) { OnLog(line); });
  world_.random().Skip(options_.draws);
  KillerManager::Events().Add(engine::Callback<const NightEvent&>::Shared(
      [this](const NightEvent& event) { OnNightEvent(event); }));
  ScheduleActions();
  if (options_.beforeStart) options_.beforeStart(world_);
  Boot();
  started_ = true;
  if (options_.player) bot_ = options_.player(world_);
  // The actions at the very start run at the start, and a scene change they make happens there too.
  world_.Advance(engine::Duration{0});
  if (changePending_) SettleSceneChange();
  if (options_.afterFrame) options_.afterFrame(world_);

  const double frameSeconds = options_.step > 0 ? options_.step : 1.0 / std::max(options_.fps, 1.0);
  frame_ = std::max(engine::Seconds(frameSeconds), engine::Duration{1});
  stop_ = engine::Seconds(options_.until.value_or(kLongestRun));
}

bool HeadlessRunner::Step() {
  const engine::Duration now = world_.RealTime();
  if (now >= stop_) return true;
  if (!tailEnd_ && Finished(now)) tailEnd_ = now + engine::Seconds(std::max(options_.tailSeconds, 0.0));
  if (tailEnd_ && now >= *tailEnd_) return true;
  const engine::Duration end = std::min(NextFrameEnd(now, frame_, stop_), tailEnd_.value_or(stop_));
  world_.Advance(end - now);
  if (changePending_) SettleSceneChange();
  if (options_.afterFrame) options_.afterFrame(world_);
  return false;
}

RunResult HeadlessRunner::End() {
  // A run that stops at its win or kill shows nothing that happened after it within the last frame.
  std::optional<engine::Duration> cut;
  if (!options_.until) cut = wonAt_ ? wonAt_ : killedAt_;
  // How it ends is what the player sees then.
  present::FramePresenter presenter(world_);
  present::Frame seen;
  presenter.Present(seen, present::Detail::Glance);
  result_.scene = world_.scenes().ActiveSceneName();
  result_.clock = std::string(seen.Text(seen.clock));
  result_.killer = seen.killer;
  if (seen.Shows(present::Screen::Refused)) {
    result_.outcome = RunResult::Outcome::Refused;
  } else if (!InNight()) {
    result_.outcome = RunResult::Outcome::Elsewhere;
  } else if (seen.Shows(present::Screen::Win)) {
    result_.outcome = RunResult::Outcome::Won;
  } else if (result_.killer != present::EnemyKind::None) {
    result_.outcome = RunResult::Outcome::Killed;
  }
  result_.endTime = engine::ToSeconds(cut.value_or(world_.RealTime()));
  for (const Line& line : lines_) {
    if (!cut || line.at <= *cut) result_.lines.push_back(Stamp(line.at, line.text));
  }
  result_.lines.push_back(result_.OutcomeLine());
  if (onLine_) {
    for (const std::string& line : result_.lines) onLine_(line);
  }
  world_.log().SetSink({});
  return result_;
}

std::string RunResult::OutcomeLine() const {
  switch (outcome) {
    case Outcome::Won:
      return "won at " + clock;
    case Outcome::Killed:
      return "killed by " + std::string(present::NameOf(killer)) + " at " + clock;
    case Outcome::Elsewhere:
      return "in " + scene;
    case Outcome::Refused:
      return "refused " + scene;
    case Outcome::Running:
      break;
  }
  return "running at " + clock;
}

RunResult HeadlessRun::Run(const RunOptions& options, const std::function<void(const std::string&)>& onLine) {
  HeadlessRunner runner(options, onLine);
  runner.Begin();
  while (!runner.Step()) {
  }
  return runner.End();
}

SlicedRun::SlicedRun(const RunOptions& options) {
  // The run's world is made current as it is made: the caller's is current again once it is built.
  engine::World::Entered caller(engine::World::CurrentOrNull());
  runner_ = std::make_unique<HeadlessRunner>(options, std::function<void(const std::string&)>{});
  engine::World::Entered run(runner_->World());
  runner_->Begin();
}

SlicedRun::~SlicedRun() {
  // What the run's world holds is let go of with it current, as it was made.
  engine::World::Entered run(runner_->World());
  runner_.reset();
}

bool SlicedRun::PlayUntil(std::chrono::steady_clock::time_point deadline) {
  if (ended_) return true;
  engine::World::Entered run(runner_->World());
  do {
    ended_ = runner_->Step();
  } while (!ended_ && std::chrono::steady_clock::now() < deadline);
  return ended_;
}

RunResult SlicedRun::Result() {
  engine::World::Entered run(runner_->World());
  return runner_->End();
}
