// Plays a custom night over many seeds with the careful bot at one reaction time: the chance the menu shows.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "frontends/sim/BotChoice.h"
#include "frontends/sim/HeadlessRun.h"
#include "scenes/SurvivalChance.h"

namespace engine {
class World;
}

class ChanceRun : public SurvivalChance {
 public:
  static constexpr int kSeeds = 200;
  // A slice on the frame's own thread plays the night it is in, frame by frame, for this long.
  static constexpr std::chrono::milliseconds kSlice{6};
  static constexpr int kMostThreads = 4;

  // On `threads` worker threads of its own (0: in slices of Poll, where the build has no threads).
  ChanceRun(const CustomLevels& levels, double reaction, int threads, int seeds = kSeeds);
  // Stops at the next night's end and waits for that one night: a new choice replaces a run at once.
  ~ChanceRun() override;

  std::optional<Estimate> Poll() override;
  void Cancel() override { stop_ = true; }
  bool Idle() const override { return busy_ == 0; }

  // Lets `world`'s menu work out chances this way.
  static void Attach(engine::World& world);
  // One night of the bot at `seed`: won or not.
  static bool Won(const CustomLevels& levels, const BotChoice& bot, std::uint64_t seed);

 private:
  static RunOptions Night(const CustomLevels& levels, const BotChoice& bot, std::uint64_t seed,
                          const std::string& gameData = {});
  // A frame's slice of the nights: where the build has no threads.
  void PlaySlice();
  // Plays the next seed not yet taken; false once every seed is taken.
  bool PlayNext();
  // A night played out, sliced or on a worker: one more in the estimate.
  void Count(const RunResult& night);

  CustomLevels levels_;
  BotChoice bot_;
  int seeds_;
  std::string gameData_;
  std::atomic<int> taken_{0};
  std::atomic<int> played_{0};
  std::atomic<int> won_{0};
  std::atomic<bool> stop_{false};
  std::atomic<int> busy_{0};  // workers still playing
  std::vector<std::thread> workers_;
  std::unique_ptr<SlicedRun> night_;  // the night a slice is in, where there are no workers
};
