// Runs a scene with no frontend: timed player actions, fixed frames, every log line with its time, an
// outcome.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "frontends/sim/ActionScript.h"
#include "scenes/present/EnemyKind.h"

namespace engine {
class World;
}

class BotPlayer;
class HeadlessRunner;
struct NightConfig;

struct RunOptions {
  // The scene to start in; empty: where the game starts ("BaseMenu"). Every scene change is followed.
  std::string scene;
  std::uint64_t seed = 1;
  // Numbers drawn from the seeded source before the first scene is built: a replay's night begins where
  // the recorded world's numbers stood.
  std::uint64_t draws = 0;
  std::vector<TimedAction> actions;
  // Frames of 1/fps seconds, or, when step > 0, advances of `step` seconds.
  double fps = 60;
  double step = 0;
  // Stop here (seconds of the unscaled clock) whatever happens; otherwise, once no actions are left, at
  // the win or the kill of a night, or outside a night once nothing has moved for a moment.
  std::optional<double> until;
  // The save folder; empty: a fresh temporary one, removed at the end, so a run never touches the
  // player's own progress.
  std::string dataDir;
  // Called once the scene has loaded: a bot player attaches itself here. The run ends each frame at the
  // bot's next look, so that it sees the same at any frame rate, and stops at a kill it gives up on.
  std::function<std::shared_ptr<BotPlayer>(engine::World&)> player;
  // Called with the world before its first scene is built: a recorder of replays attaches here.
  std::function<void(engine::World&)> beforeStart;
  // Changes a night's values before it is built: a night without one of its enemies, say.
  std::function<void(NightConfig&)> adjustNight;
  // Called after every advance of the world, at each frame's end: a headless sound mix listens here.
  std::function<void(engine::World&)> afterFrame;
  // Seconds the run goes on past the moment it would end (its win or kill), so that what that moment
  // sets off is heard to its end; its lines and outcome stay those of the moment itself.
  double tailSeconds = 0;
  // Keep every line (else only the outcome line, the kills and the continues: a simulation's need).
  bool keepLines = true;
};

struct RunResult {
  // Elsewhere: the run ended outside a night (in the menu, say); Refused: in a night whose data did not
  // pass its checks, which cannot be played.
  enum class Outcome { Won, Killed, Running, Elsewhere, Refused };
  Outcome outcome = Outcome::Running;
  double endTime = 0;
  std::string scene;                                    // the active scene at the end
  std::string clock;                                    // the clock's face at the end
  present::EnemyKind killer = present::EnemyKind::None;  // whose kill screen is up, when killed
  std::vector<std::string> lines;                       // "12.345 text", in order, the outcome line last

  struct Kill {
    double at = 0;  // seconds of the unscaled clock
    present::EnemyKind killer = present::EnemyKind::None;
    engine::DateTime clock;  // what the clock's face showed then
  };
  std::vector<Kill> kills;        // every kill screen that came up, in order
  std::vector<double> continues;  // when each continue lifted one

  std::string OutcomeLine() const;
};

class HeadlessRun {
 public:
  // Lines go into the result and, at the end, to `onLine`. The same options give the same lines
  // whatever the frame rate or step: every action and every timed thing happens at its exact time.
  // Throws std::runtime_error when there is no such scene, or a temporary save folder is needed and
  // cannot be made.
  static RunResult Run(const RunOptions& options, const std::function<void(const std::string&)>& onLine = {});
};

// A run played a little at a time on the caller's thread, between the frames of the caller's own world
// (a build without threads works out a chance this way): each slice makes the run's world current and
// the caller's again after it.
class SlicedRun {
 public:
  explicit SlicedRun(const RunOptions& options);
  ~SlicedRun();
  SlicedRun(const SlicedRun&) = delete;
  SlicedRun& operator=(const SlicedRun&) = delete;

  // Plays frames until `deadline` has passed (at least one) or the run has ended; true once it has.
  bool PlayUntil(std::chrono::steady_clock::time_point deadline);
  // How it ended, once PlayUntil said it has; asked once.
  RunResult Result();

 private:
  std::unique_ptr<HeadlessRunner> runner_;
  bool ended_ = false;
};
