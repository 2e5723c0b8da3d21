// The custom night's chance: the same headless nights the simulator plays, one after the other.
#include "frontends/sim/ChanceRun.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/services/Platform.h"
#include "frontends/sim/HeadlessRun.h"
#include "frontends/sim/NightSummary.h"
#include "scenes/CustomNightScene.h"


// Estimates the chance of surviving a custom night by playing it over a fixed number of seeds and
// counting the wins. Worker threads each claim a seed from taken_ and play whole nights; with no
// workers, Poll plays them in short slices on its caller's thread. Both ways end in Count, and
// Poll answers only once every night is played.
ChanceRun::ChanceRun(const CustomLevels& levels, double reaction, int threads, int seeds)
    : levels_(levels), seeds_(seeds) {
  // The nights read the same game data as the game that asks (the page keeps its own folder of it).
  if (engine::World* game = engine::World::CurrentOrNull()) gameData_ = game->platform().GameDataPath();
  bot_.skill = *BotSkill::Named("quick");
  bot_.skill.reaction = reaction;
  bot_.skill.attention = 0.25 + reaction / 2;
  bot_.skillName = "player";
  // Set before the first worker starts, since each one takes itself off when it ends.
  busy_ = threads;
  for (int i = 0; i < threads; ++i) {
    workers_.emplace_back([this] {
      while (!stop_ && PlayNext()) {
      }
      --busy_;
    });
  }
}

ChanceRun::~ChanceRun() {
  // Workers check this only between nights, so the joins wait for the nights under way.
  stop_ = true;
  for (std::thread& worker : workers_) worker.join();
}

RunOptions ChanceRun::Night(const CustomLevels& levels, const BotChoice& bot, std::uint64_t seed,
                            const std::string& gameData) {
  RunOptions run;
  run.scene = CustomNightScene::kName;
  run.seed = seed;
  run.step = 0.5;
  run.keepLines = false;  // a save folder of its own, thrown away after the night
  // The hooks hold copies, because a sliced night lives on in night_ after this call's arguments
  // are gone.
  run.beforeStart = [levels, gameData](engine::World& world) {
    if (!gameData.empty()) world.platform().SetGameDataPath(gameData);
    CustomNightScene::Chosen() = levels;
  };
  run.player = [bot](engine::World& world) { return bot.Attach(world); };
  return run;
}

bool ChanceRun::Won(const CustomLevels& levels, const BotChoice& bot, std::uint64_t seed) {
  return HeadlessRun::Run(Night(levels, bot, seed)).outcome == RunResult::Outcome::Won;
}

void ChanceRun::PlaySlice() {
  const auto end = std::chrono::steady_clock::now() + kSlice;
  do {
    if (!night_) {
      const int seed = ++taken_;
      if (seed > seeds_) return;
      night_ = std::make_unique<SlicedRun>(Night(levels_, bot_, static_cast<std::uint64_t>(seed), gameData_));
    }
    // Out of time: the unfinished night stays in night_, and the next call goes on with it.
    if (!night_->PlayUntil(end)) return;
    Count(night_->Result());
    night_.reset();
  } while (std::chrono::steady_clock::now() < end);
}

bool ChanceRun::PlayNext() {
  const int seed = ++taken_;
  if (seed > seeds_) return false;
  Count(HeadlessRun::Run(Night(levels_, bot_, static_cast<std::uint64_t>(seed), gameData_)));
  return true;
}

void ChanceRun::Count(const RunResult& night) {
  // The win goes in before played_, so that the count that completes the run finds it already
  // there.
  if (night.outcome == RunResult::Outcome::Won) ++won_;
  ++played_;
}

std::optional<SurvivalChance::Estimate> ChanceRun::Poll() {
  if (workers_.empty() && !stop_) PlaySlice();
  if (played_ < seeds_) return std::nullopt;
  const auto [low, high] = NightSummary::Interval95(won_, played_);
  return Estimate{played_, won_, low, high};
}

// Without threads in the browser, Poll does the playing. Elsewhere there is at least one worker:
// hardware_concurrency may report 0, and the clamp raises the resulting -1 to 1.
void ChanceRun::Attach(engine::World& world) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  const int threads = 0;
#else
  // A few cores, leaving one to the frame.
  const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads);
#endif
  SurvivalChance::Of(world) = [threads](const CustomLevels& levels, double reaction) -> std::unique_ptr<SurvivalChance> {
    return std::make_unique<ChanceRun>(levels, reaction, threads);
  };
}
