// The worker threads of a simulation: each takes the next night off a shared counter until none is left.
#include "frontends/sim/SimRunner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "frontends/sim/TemporaryDataDir.h"
#include "game/menu/PlayNight.h"
#include "scenes/CustomNightScene.h"
#include "scenes/NightConfig.h"

namespace {

// Leaves the named enemies out of a night's values.
void LeaveOut(const std::vector<std::string>& without, NightConfig& config) {
  // Each table entry holds a member pointer to its enemy's part of the config, so a name is
  // matched here without a branch per enemy.
  for (const NightConfig::EnemyEntry& entry : NightConfig::Enemies()) {
    if (std::find(without.begin(), without.end(), entry.name) != without.end())
      (config.*entry.config).present = false;
  }
  if (std::find(without.begin(), without.end(), "GodBrutan") != without.end())
    config.godBrutanPresent = false;
}

// The bot and the custom levels are copied into their hooks, but `without` is captured by
// reference: `options` must outlive the run.
RunOptions OptionsFor(const SimOptions& options, const SimNight& night) {
  RunOptions run;
  run.scene = PlayNight::NightSceneName(night.night);
  if (night.night == SimOptions::kCustomNight) {
    run.scene = CustomNightScene::kName;
    run.beforeStart = [levels = options.custom](engine::World&) { CustomNightScene::Chosen() = levels; };
  }
  run.seed = night.seed;
  run.fps = options.fps;
  run.step = options.step;
  run.keepLines = false;
  run.player = [bot = options.bots[night.bot]](engine::World& world) { return bot.Attach(world); };
  if (!options.without.empty())
    run.adjustNight = [&without = options.without](NightConfig& config) { LeaveOut(without, config); };
  return run;
}

}  // namespace

int SimRunner::Jobs(const SimOptions& options) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // The browser build has no threads: its nights are played one after another.
  return 1;
#endif
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // Both seeds count: 2 bots, 5 nights and seeds 1 to 1000 make 10000 nights.
  const std::size_t nights = options.bots.size() * options.nights.size() *
                             static_cast<std::size_t>(options.lastSeed - options.firstSeed + 1);
  // With 8 jobs asked for and 3 nights, this gives 3. The inner max keeps the upper bound at 1 or
  // more, as std::clamp needs when there are no nights.
  return std::clamp(options.jobs > 0 ? options.jobs : cores, 1,
                    static_cast<int>(std::max<std::size_t>(nights, 1)));
}

// The whole list is built before a thread starts and never resized after, so each worker can write
// its own element's result without a lock.
std::vector<SimNight> SimRunner::Run(const SimOptions& options) {
  std::vector<SimNight> nights;
  for (std::size_t bot = 0; bot < options.bots.size(); ++bot) {
    for (int night : options.nights) {
      for (std::uint64_t seed = options.firstSeed; seed <= options.lastSeed; ++seed)
        nights.push_back({bot, night, seed, {}});
    }
  }
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto work = [&] {
    try {
      while (true) {
        // The atomic add hands each index to exactly one worker.
        const std::size_t i = next.fetch_add(1);
        if (i >= nights.size()) return;
        // A fresh save folder per night: what one night saved never reaches the next.
        TemporaryDataDir scratch("nightdesk-sim");
        RunOptions run = OptionsFor(options, nights[i]);
        run.dataDir = scratch.Path();
        nights[i].result = HeadlessRun::Run(run);
      }
    } catch (...) {
      // An exception leaving a thread's function would end the process, so the first one is kept
      // for the caller. Moving the counter to the end lets the other workers finish their current
      // night and then stop.
      const std::lock_guard<std::mutex> lock(failureLock);
      if (!failure) failure = std::current_exception();
      next = nights.size();
    }
  };
  const int jobs = Jobs(options);
  std::vector<std::thread> workers;
  // Counting starts at 1 because the calling thread works too: 4 jobs start 3 threads, and 1 job
  // starts none.
  for (int j = 1; j < jobs; ++j) workers.emplace_back(work);
  work();
  // All workers must be joined before `failure` is read without its lock and before the locals
  // they refer to go away.
  for (std::thread& worker : workers) worker.join();
  if (failure) std::rethrow_exception(failure);
  return nights;
}
