// The enemy base: the countdown contract and its state table, the spawn routine and its delay, the reset.
#include "game/enemies/Enemy.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/night/StaticReset.h"
#include "tests/game/enemies/TestEnemy.h"
#include "tests/game/night/NightSceneFixture.h"

namespace {

using enemytest::TestEnemy;

// Checks the enemy base by loading one TestEnemy into a night scene, advancing game time with Run,
// and reading its two countdowns, its counters and the log. The look countdown ends in a drive-off
// and the unlook countdown in a strike. Starting one pauses the other with its progress kept, and
// one running out refills the other. EnemyStateTableTest builds on the same fixture to walk the
// look countdown through its states. LoadEnemy has to come first in a test, because the helpers
// follow the pointer it sets.
class EnemyTest : public nighttest::NightSceneFixture {
 protected:
  // One enemy; by default it never spawns during a test (its delay is far away).
  TestEnemy& LoadEnemy(int minSpawn = 1000, int maxSpawn = 1000, int timeLook = 4, int timeUnLook = 4,
                       std::function<void(TestEnemy&)> configure = {}) {
    Load([&](engine::Scene& scene) {
      enemy = &scene.CreateObject("Enemy").AddComponent<TestEnemy>(minSpawn, maxSpawn, timeLook, timeUnLook);
      // Runs while the scene is still being built, so a test can change flags such as
      // startSpawningOnStart before Load returns.
      if (configure) configure(*enemy);
    });
    return *enemy;
  }

  double LookElapsed() const { return enemy->lookCountdown().ElapsedSeconds(); }
  double UnLookElapsed() const { return enemy->unlookCountdown().ElapsedSeconds(); }
  bool LookRunning() const { return enemy->lookCountdown().IsPlaying(); }
  bool UnLookRunning() const { return enemy->unlookCountdown().IsPlaying(); }

  // Copies the texts in log order, so a test can check which line came directly before another.
  std::vector<std::string> GameLines() {
    std::vector<std::string> lines;
    for (const auto& line : world.log().Lines()) lines.push_back(line.text);
    return lines;
  }

  // Belongs to the loaded scene, and each LoadEnemy call overwrites it; once another scene has
  // replaced that one it must not be followed.
  TestEnemy* enemy = nullptr;
};

TEST_F(EnemyTest, ActivateMakesBothCountdownsPausedAtFullLength) {
  LoadEnemy(1000, 1000, 7, 9);
  EXPECT_TRUE(enemy->lookCountdown().IsActive());
  EXPECT_TRUE(enemy->unlookCountdown().IsActive());
  EXPECT_FALSE(LookRunning());
  EXPECT_FALSE(UnLookRunning());
  EXPECT_FLOAT_EQ(enemy->lookCountdown().Duration(), 7);
  EXPECT_FLOAT_EQ(enemy->unlookCountdown().Duration(), 9);
  // 20 s is longer than both lengths, 7 and 9, so a countdown that was not paused would have moved
  // or finished by now.
  Run(20);
  EXPECT_DOUBLE_EQ(LookElapsed(), 0);
  EXPECT_DOUBLE_EQ(UnLookElapsed(), 0);
}

TEST_F(EnemyTest, ActivateAddsTheDriveOffAndTheEnemysOwnResetCallback) {
  // The list is static and may already hold entries, so the test compares the growth and not the
  // total.
  const std::size_t before = StaticReset::OnReset().Size();
  LoadEnemy();
  EXPECT_EQ(enemy->LookComplete.Size(), 1u);
  EXPECT_EQ(StaticReset::OnReset().Size(), before + 1);
}

TEST_F(EnemyTest, StartLookTwiceDoesNotResetTheLookCountdown) {
  LoadEnemy();
  enemy->StartLook();
  Run(2);
  enemy->StartLook();
  // A restart would read 0 here; 2 shows that the second request left the running countdown alone.
  EXPECT_NEAR(LookElapsed(), 2, 1e-3);
  EXPECT_TRUE(LookRunning());
}

TEST_F(EnemyTest, SwitchingBackAndForthKeepsEachCountdownsProgress) {
  LoadEnemy(1000, 1000, 10, 10);
  enemy->StartLook();
  Run(3);
  enemy->StartUnLook();
  EXPECT_FALSE(LookRunning());
  Run(2);
  enemy->StartLook();
  EXPECT_FALSE(UnLookRunning());
  Run(1);
  // The look counted 3 s, stood still for the 2 s of the unlook, then counted 1 s more, which
  // makes 4.
  EXPECT_NEAR(LookElapsed(), 4, 1e-3);
  EXPECT_NEAR(UnLookElapsed(), 2, 1e-3);
}

TEST_F(EnemyTest, StopPausesACountdownWithItsProgress) {
  LoadEnemy(1000, 1000, 10, 10);
  enemy->StartUnLook();
  Run(3);
  enemy->StopUnLook();
  Run(5);
  EXPECT_FALSE(UnLookRunning());
  EXPECT_NEAR(UnLookElapsed(), 3, 1e-3);
  enemy->StartLook();
  Run(1);
  enemy->StopLook();
  EXPECT_NEAR(LookElapsed(), 1, 1e-3);
}

// The unlook is left at 5 of its 10 s, then the look runs through its 4 s. The drive-off must put
// the unlook back to 0 without starting it, or the next visit would begin half used up.
TEST_F(EnemyTest, LookRunningOutDrivesTheEnemyOffAndRefillsTheHalfDoneUnlook) {
  LoadEnemy(1000, 1000, 4, 10);
  enemy->StartUnLook();
  Run(5);
  enemy->StartLook();
  Run(4.1);
  EXPECT_EQ(enemy->leaves, 1);
  EXPECT_FALSE(UnLookRunning());
  EXPECT_DOUBLE_EQ(UnLookElapsed(), 0);
  const auto lines = GameLines();
  // Guards the index below: with fewer than two lines the unsigned size() - 2 would wrap around.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "Look Complete");
  EXPECT_EQ(lines.back(), "Kill");
}

TEST_F(EnemyTest, UnlookRunningOutStrikesAndRefillsTheLook) {
  LoadEnemy(1000, 1000, 10, 4);
  enemy->StartLook();
  Run(2);
  enemy->StartUnLook();
  Run(4.1);
  EXPECT_EQ(enemy->strikes, 1);
  EXPECT_EQ(enemy->leaves, 0);
  EXPECT_TRUE(Logged("UnLook Complete"));
  EXPECT_FALSE(LookRunning());
  EXPECT_DOUBLE_EQ(LookElapsed(), 0);
  // Only the other countdown is refilled; the one that ran out stays complete until it is started
  // again.
  EXPECT_TRUE(enemy->unlookCountdown().IsComplete());
}

TEST_F(EnemyTest, AStrikeThatStartsTheUnlookAgainGetsAFullLengthCountdown) {
  // The strike handler calls StartUnLook from inside the completion of that same countdown, so the
  // restart must survive whatever the enemy does after the strike.
  LoadEnemy(1000, 1000, 10, 4, [](TestEnemy& e) { e.onStrike = [&e] { e.StartUnLook(); }; });
  enemy->StartUnLook();
  Run(4.5);
  EXPECT_EQ(enemy->strikes, 1);
  EXPECT_TRUE(UnLookRunning());
  // The first round ends at 4 s and the second starts there, so 0.5 s are counted at 4.5. The
  // second strike is due at 8, between the checks at 7.9 and 8.1.
  EXPECT_NEAR(UnLookElapsed(), 0.5, 1e-3);
  EXPECT_FALSE(LookRunning());
  Run(3.4);
  EXPECT_EQ(enemy->strikes, 1);
  Run(0.2);
  EXPECT_EQ(enemy->strikes, 2);
}

TEST_F(EnemyTest, CountdownsRunOutAtTheSameGameTimeWhateverTheFrameLength) {
  for (const double frame : {1.0 / 30.0, 1.0 / 144.0, 0.5}) {
    LoadEnemy(1000, 1000, 3, 3);
    const double startedAt = Now();
    enemy->StartLook();
    Run(5, frame);
    double completedAt = -1;
    for (const auto& line : world.log().Lines()) {
      // The log keeps the lines of earlier rounds of this loop, so only completions from this
      // round's start onwards count. If none is found, the -1 makes the check below fail.
      if (line.text == "Look Complete" && engine::ToSeconds(line.gameTime) >= startedAt)
        completedAt = engine::ToSeconds(line.gameTime);
    }
    EXPECT_NEAR(completedAt - startedAt, 3, 1e-6) << "frame " << frame;
  }
}

// The look countdown's states, and what each request does to it.
enum class State { PausedFull, Running, PausedWithProgress, Complete, Gone };

// Indexes the array by the enum's value, so the names must stay in the order of State.
const char* Name(State s) {
  static const char* names[] = {"paused at full", "running", "paused with progress", "complete", "gone"};
  return names[static_cast<int>(s)];
}

class EnemyStateTableTest : public EnemyTest {
 protected:
  // The order of the checks matters: a countdown that is gone is ruled out before anything else is
  // asked of it, and completion is told apart before the paused states, which differ only in
  // elapsed time. The small threshold keeps rounding from counting as progress.
  State LookState() const {
    const engine::Tween& look = enemy->lookCountdown();
    if (!look.IsActive()) return State::Gone;
    if (look.IsComplete()) return State::Complete;
    if (look.IsPlaying()) return State::Running;
    return look.ElapsedSeconds() > 1e-4 ? State::PausedWithProgress : State::PausedFull;
  }

  // Expects a freshly loaded enemy, whose look is paused at full. Running and PausedWithProgress
  // both leave 1 s counted, which the table relies on, and Complete needs a look length below 4.1
  // s.
  void Enter(State s) {
    switch (s) {
      case State::PausedFull:
        break;
      case State::Running:
        enemy->StartLook();
        Run(1);
        break;
      case State::PausedWithProgress:
        enemy->StartLook();
        Run(1);
        enemy->StopLook();
        break;
      case State::Complete:
        enemy->StartLook();
        Run(4.1);
        break;
      case State::Gone:
        enemy->ResetFiller();
        break;
    }
  }
};

enum class Request { Start, Stop, OtherRunsOut, StaticReset };

TEST_F(EnemyStateTableTest, EachRequestMovesTheLookCountdownAsTheTableSays) {
  struct Row {
    State from;
    Request request;
    State to;
    double elapsedAfter;  // seconds counted right after the request; negative: not checked
  };
  // Running has no OtherRunsOut row: StartUnLook pauses the look at once, so by the time the
  // unlook runs out the look is already paused with progress.
  const std::vector<Row> rows = {
      {State::PausedFull, Request::Start, State::Running, 0},
      {State::PausedFull, Request::Stop, State::PausedFull, 0},
      {State::PausedFull, Request::OtherRunsOut, State::PausedFull, 0},
      {State::PausedFull, Request::StaticReset, State::Gone, -1},
      {State::Running, Request::Start, State::Running, 1},
      {State::Running, Request::Stop, State::PausedWithProgress, 1},
      {State::Running, Request::StaticReset, State::Gone, -1},
      {State::PausedWithProgress, Request::Start, State::Running, 1},
      {State::PausedWithProgress, Request::Stop, State::PausedWithProgress, 1},
      {State::PausedWithProgress, Request::OtherRunsOut, State::PausedFull, 0},
      {State::PausedWithProgress, Request::StaticReset, State::Gone, -1},
      {State::Complete, Request::Start, State::Running, 0},
      {State::Complete, Request::Stop, State::Complete, -1},
      {State::Complete, Request::OtherRunsOut, State::PausedFull, 0},
      {State::Complete, Request::StaticReset, State::Gone, -1},
      {State::Gone, Request::Start, State::Gone, -1},
      {State::Gone, Request::Stop, State::Gone, -1},
      {State::Gone, Request::StaticReset, State::Gone, -1},
  };
  for (const Row& row : rows) {
    // The reset and the fresh enemy keep a row from inheriting countdowns or progress from the row
    // before.
    StaticReset::Reset();
    LoadEnemy(1000, 1000, 4, 4);
    Enter(row.from);
    // Stops here if Enter failed to reach the starting state, so that is not mistaken for a wrong
    // transition.
    ASSERT_EQ(LookState(), row.from) << Name(row.from);
    switch (row.request) {
      case Request::Start:
        enemy->StartLook();
        break;
      case Request::Stop:
        enemy->StopLook();
        break;
      case Request::OtherRunsOut:
        // With an unlook of 4 s, 4.1 s carries it to the strike, which is what refills the look.
        enemy->StartUnLook();
        Run(4.1);
        break;
      case Request::StaticReset:
        StaticReset::Reset();
        break;
    }
    EXPECT_EQ(LookState(), row.to) << Name(row.from) << " -> " << Name(row.to);
    if (row.elapsedAfter >= 0) {
      EXPECT_NEAR(LookElapsed(), row.elapsedAfter, 1e-3) << Name(row.from);
    }
  }
}

TEST_F(EnemyStateTableTest, ARunningCountdownThatRunsOutIsCompleteAndItsHandlerRan) {
  LoadEnemy(1000, 1000, 4, 4);
  Enter(State::Running);
  // Enter has already counted 1 s, so this brings the total to 4.1, just past the length of 4.
  Run(3.1);
  EXPECT_EQ(LookState(), State::Complete);
  EXPECT_TRUE(Logged("Look Complete"));
}

TEST_F(EnemyTest, TheSpawnDelayIsAWholeNumberOfSecondsFromMinUpToButNotIncludingMax) {
  struct Case {
    int min, max;
    std::set<int> allowed;
  };
  // Max is excluded, so 3 to 6 gives 3, 4 or 5, while equal bounds give that one value. A range
  // starting at 0 may spawn without delay.
  for (const Case& c : {Case{3, 3, {3}}, Case{3, 6, {3, 4, 5}}, Case{0, 1, {0}}, Case{2, 4, {2, 3}}}) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      // A world of its own for each seed makes the draw depend on the seed alone and lets the
      // spawn time be read directly as the delay.
      engine::World own(seed);
      TestEnemy* spawner = nullptr;
      own.scenes().Register("Spawn", [&](engine::Scene& scene) {
        spawner = &scene.CreateObject("Enemy").AddComponent<TestEnemy>(c.min, c.max, 4, 4);
      });
      own.scenes().LoadNow("Spawn");
      while (spawner->spawns == 0 && own.GameTime() < engine::Seconds(10)) own.Advance(engine::Seconds(0.25));
      // The loop above gives up at 10 s, so this also protects front() when no spawn came.
      ASSERT_EQ(spawner->spawnTimes.size(), 1u) << c.min << ".." << c.max;
      const double at = spawner->spawnTimes.front();
      EXPECT_DOUBLE_EQ(at, static_cast<int>(at)) << "not a whole number of seconds";
      EXPECT_TRUE(c.allowed.count(static_cast<int>(at))) << at << " outside " << c.min << ".." << c.max;
      seen.insert(static_cast<int>(at));
    }
    // Equality demands that every allowed value turned up among the 60 seeds, not merely that no
    // other value did.
    EXPECT_EQ(seen, c.allowed) << c.min << ".." << c.max;
  }
}

TEST_F(EnemyTest, ASpawnRunsSpawnThenTheCheckTrigger) {
  LoadEnemy(2, 2);
  Run(1.9);
  EXPECT_EQ(enemy->spawns, 0);
  Run(0.2);
  EXPECT_EQ(enemy->spawns, 1);
  EXPECT_EQ(enemy->checks, 1);
  // The spawn count seen by the check is 1; a check running before the spawn would have seen 0.
  EXPECT_EQ(enemy->spawnsAtLastCheck, 1);
}

TEST_F(EnemyTest, ASpawnDelayEndingAfterTheWinDoesNotSpawn) {
  LoadEnemy(2, 2);
  // The delay is already running at this point, so the flag has to be read when the delay ends and
  // not only when it starts.
  Enemy::ActivateSpawn() = false;
  Run(3);
  EXPECT_EQ(enemy->spawns, 0);
  EXPECT_EQ(enemy->checks, 0);
}

TEST_F(EnemyTest, AfterTheWinALookRunningOutLogsButSkipsTheLeaveAndTheReturn) {
  LoadEnemy(1000, 1000, 2, 2);
  // The first delay of 1000 s is already under way, so the 1 s applies only to a return after the
  // drive-off. Such a return would spawn near 3 s, inside the 4.1 s this test runs.
  enemy->MinSpawningTime = enemy->MaxSpawningTime = 1;
  Enemy::ActivateSpawn() = false;
  enemy->StartLook();
  Run(2.1);
  EXPECT_TRUE(Logged("Look Complete"));
  EXPECT_TRUE(Logged("Kill"));
  EXPECT_EQ(enemy->leaves, 0);
  Run(2);
  EXPECT_EQ(enemy->spawns, 0);
}

TEST_F(EnemyTest, KillEnemysLeavesAndStartsANewSpawnDelay) {
  LoadEnemy(1000, 1000);
  enemy->MinSpawningTime = enemy->MaxSpawningTime = 3;
  enemy->KillEnemys();
  EXPECT_EQ(enemy->leaves, 1);
  Run(2.9);
  EXPECT_EQ(enemy->spawns, 0);
  Run(0.2);
  EXPECT_EQ(enemy->spawns, 1);
}

TEST_F(EnemyTest, SeveralSpawnRoutinesEachSpawnWhenTheirOwnDelayEnds) {
  LoadEnemy(1000, 1000);
  enemy->MinSpawningTime = enemy->MaxSpawningTime = 2;
  enemy->StartCoroutine(enemy->Spawning());
  Run(1);
  enemy->StartCoroutine(enemy->Spawning());
  // The routines start at 0 and 1 with delays of 2, so they end at 2 and 3; the checks at 2.1 and
  // 3.1 see one spawn, then two.
  Run(1.1);
  EXPECT_EQ(enemy->spawns, 1);
  Run(1);
  EXPECT_EQ(enemy->spawns, 2);
}

TEST_F(EnemyTest, ASpawnWithNoSpawnActionLogsAndDoesNotFail) {
  // Keeps the enemy's own spawn routine from starting, so the one started below is the only one to
  // meet the missing action.
  LoadEnemy(1, 1, 4, 4, [](TestEnemy& e) { e.startSpawningOnStart = false; });
  enemy->Spawn = nullptr;
  enemy->StartCoroutine(enemy->Spawning());
  Run(1.5);
  EXPECT_TRUE(nighttest::LogMentions(world.log(), "no spawn action"));
  EXPECT_EQ(enemy->checks, 0);
}

TEST_F(EnemyTest, NeitherCountdownsNorSpawnDelaysAdvanceWhileTheGameIsPaused) {
  LoadEnemy(2, 2, 4, 4);
  enemy->StartLook();
  Run(1);
  world.SetTimeScale(0);
  // Tweens have a time scale of their own, so a pause has to set both: the world's for the spawn
  // delay and this one for the countdowns.
  world.tweens().SetTimeScale(0);
  for (int frame = 0; frame < 20; ++frame) world.Advance(engine::Seconds(0.5));
  EXPECT_NEAR(LookElapsed(), 1, 1e-3);
  EXPECT_EQ(enemy->spawns, 0);
  world.SetTimeScale(1);
  world.tweens().SetTimeScale(1);
  Run(1.1);
  EXPECT_EQ(enemy->spawns, 1);
  EXPECT_NEAR(LookElapsed(), 2.1, 1e-3);
}

TEST_F(EnemyTest, AfterTheStaticResetEveryCountdownRequestAndASecondResetDoNothing) {
  LoadEnemy(1000, 1000, 1, 1);
  enemy->StartLook();
  StaticReset::Reset();
  EXPECT_FALSE(enemy->lookCountdown().IsActive());
  EXPECT_FALSE(enemy->unlookCountdown().IsActive());
  enemy->StartLook();
  enemy->StartUnLook();
  enemy->StopLook();
  enemy->StopUnLook();
  enemy->ResetFiller();
  // Both countdowns last 1 s, so 3 s would be enough for either to finish and log if a request had
  // revived it.
  Run(3);
  EXPECT_FALSE(Logged("Look Complete"));
  EXPECT_FALSE(Logged("UnLook Complete"));
}

TEST_F(EnemyTest, TheResetSkipsEnemiesOfAnUnloadedScene) {
  LoadEnemy();
  Load([](engine::Scene& scene) { scene.CreateObject("Empty"); }, "Next");
  StaticReset::Reset();  // the old enemy's callback is still listed; it must not touch the freed enemy
  EXPECT_EQ(StaticReset::OnReset().LiveCount(), 0u);
}

}  // namespace
