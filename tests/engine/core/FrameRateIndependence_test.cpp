// A scripted scene run at 30 fps, at 144 fps and in half-second steps must log the same events at the
// same game times: the engine's timing does not depend on how the frames fall.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/object/Handle.h"
#include "engine/services/Log.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine {
namespace {

// The clock of the scripted night: ticks by a repeating invocation from the start.
class TickClock : public Component {
 public:
  int tick = 0;
  void Start() override { InvokeRepeating("Tick", 0.0f, 0.7f, &TickClock::Tick); }
  void Tick() { log().Info(fmt::format("tick {}", ++tick)); }
};

// Delayed invocations, one scheduling the next from inside itself.
class Chainer : public Component {
 public:
  void Start() override { Invoke("First", 1.3f, &Chainer::First); }
  void First() {
    log().Info("first");
    Invoke("Second", 0.45f, &Chainer::Second);
  }
  void Second() { log().Info("second"); }
};

// A routine with nested waits that stops the clock's repeating invocation and bends the time scale.
class Director : public Component {
 public:
  Handle<TickClock> clock;
  void Start() override { StartCoroutine(Direct()); }
  Routine Step(std::string tag) {
    co_await WaitForSeconds{0.25f};
    log().Info(tag + " a");
    co_await WaitForSeconds{0.25f};
    log().Info(tag + " b");
  }
  Routine Direct() {
    co_await WaitForSeconds{0.5f};
    log().Info("director woke");
    co_await Step("nested");
    world().SetTimeScale(0.5f);
    log().Info("slow");
    co_await WaitForSeconds{1.0f};
    world().SetTimeScale(1.0f);
    log().Info("normal");
    co_await WaitForSeconds{1.1f};
    if (TickClock* c = clock.Get()) c->CancelInvoke("Tick");
    log().Info("clock stopped");
  }
};

// Many short waits, shorter than most frames.
class Flicker : public Component {
 public:
  void Start() override { StartCoroutine(Run()); }
  Routine Run() {
    for (int i = 0; i < 40; ++i) co_await WaitForSeconds{0.05f};
    log().Info("flicker done");
  }
};

// Physics steps: logs every 25th fixed step.
class Stepper : public Component {
 public:
  int steps = 0;
  void FixedUpdate() override {
    if (++steps % 25 == 0) log().Info(fmt::format("fixed {}", steps));
  }
};

// Tweens whose completions start further tweens: a chain that also changes the tween library's own
// time scale, plays one back to its start and restarts a paused countdown from its callbacks.
class Tweener : public Component {
 public:
  void Start() override {
    world().tweens().Float(*this, 0.0f, 1.0f, 0.35f, [](float) {}).OnComplete([this] {
      log().Info("tween 1 done");
      world().tweens().SetTimeScale(2.0f);
      Second();
    });
  }
  void Second() {
    Tween move = world().tweens().Move(transform(), {0, 1, 0}, 0.6f).SetAutoKill(false);
    move.OnComplete([this, move]() mutable {
      log().Info(fmt::format("tween 2 done at height {:.3f}", transform().position().y));
      world().tweens().SetTimeScale(1.0f);
      move.PlayBackwards();
    });
    move.OnRewind([this] {
      log().Info("tween 2 rewound");
      countdown = world().tweens().Float(*this, 3.0f, 0.0f, 0.4f, [](float) {}).SetAutoKill(false).Pause();
      countdown.OnComplete([this] {
        log().Info(fmt::format("countdown {} done", ++rounds));
        if (rounds < 3) countdown.Restart();
      });
      countdown.SetDelay(0.15f).Restart();
    });
  }
  Tween countdown;
  int rounds = 0;
};

// Each piece adds some timed behaviour to the scripted scene; more pieces can join the list.
using Piece = std::function<void(Scene&)>;

std::vector<Piece> Pieces() {
  return {
      [](Scene& s) {
        auto& clock = s.CreateObject("Clock").AddComponent<TickClock>();
        s.CreateObject("Director").AddComponent<Director>().clock = Handle<TickClock>(clock);
      },
      [](Scene& s) { s.CreateObject("Chainer").AddComponent<Chainer>(); },
      [](Scene& s) { s.CreateObject("Flicker").AddComponent<Flicker>(); },
      [](Scene& s) { s.CreateObject("Stepper").AddComponent<Stepper>(); },
      [](Scene& s) { s.CreateObject("Tweener").AddComponent<Tweener>(); },
  };
}

// Runs the scene for a span of real time in frames of the given length; returns "game ns: text" lines.
std::vector<std::string> RunScripted(Duration frame, Duration span) {
  World world;
  world.scenes().Register("Scripted", [](Scene& s) {
    for (const Piece& piece : Pieces()) piece(s);
  });
  world.scenes().LoadNow("Scripted");
  while (world.RealTime() < span) world.Advance(frame);
  std::vector<std::string> lines;
  for (const LogLine& line : world.log().Lines()) {
    lines.push_back(fmt::format("{}: {}", line.gameTime.count(), line.text));
  }
  return lines;
}

TEST(FrameRateIndependence, TheScriptedSceneLogsTheSameEventsAtTheSameGameTimesAtAnyFrameRate) {
  const Duration span = Seconds(8);
  const auto at30 = RunScripted(Seconds(1.0 / 30), span);
  const auto at144 = RunScripted(Seconds(1.0 / 144), span);
  const auto halfSeconds = RunScripted(Seconds(0.5), span);
  ASSERT_FALSE(at30.empty());
  EXPECT_EQ(at30, at144);
  EXPECT_EQ(at30, halfSeconds);
}

TEST(FrameRateIndependence, TheScriptedSceneDoesWhatItsScriptsSay) {
  const auto lines = RunScripted(Seconds(0.5), Seconds(8));
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_TRUE(has("0: tick 1"));
  EXPECT_TRUE(has("500000000: director woke"));
  EXPECT_TRUE(has("750000000: nested a"));
  EXPECT_TRUE(has("1000000000: nested b"));
  EXPECT_TRUE(has("1000000000: slow"));
  EXPECT_TRUE(has("2000000000: normal"));
  EXPECT_TRUE(has("3100000024: clock stopped"));
  EXPECT_TRUE(has("500000000: fixed 25"));
  // Tween 2 runs its 0.6 s of tween time at twice the pace, then back at the normal pace; each round
  // of the countdown waits its delay again. The game's own time scale does not enter game times.
  const auto tween1 = Seconds(0.35f).count();
  const auto tween2 = tween1 + Seconds(0.6f).count() / 2;
  const auto rewound = tween2 + Seconds(0.6f).count();
  const auto round = Seconds(0.15f).count() + Seconds(0.4f).count();
  EXPECT_TRUE(has(fmt::format("{}: tween 1 done", tween1)));
  EXPECT_TRUE(has(fmt::format("{}: tween 2 done at height 1.000", tween2)));
  EXPECT_TRUE(has(fmt::format("{}: tween 2 rewound", rewound)));
  EXPECT_TRUE(has(fmt::format("{}: countdown 1 done", rewound + round)));
  EXPECT_TRUE(has(fmt::format("{}: countdown 3 done", rewound + 3 * round)));
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("countdown 4") != std::string::npos; }));
  // The clock ticked every 0.7 s until it was stopped at 3.1 s: ticks at 0, 0.7, ..., 2.8.
  EXPECT_TRUE(has(fmt::format("{}: tick 5", 4 * Seconds(0.7f).count())));
  EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("tick 6") != std::string::npos; }));
}

}  // namespace
}  // namespace engine
