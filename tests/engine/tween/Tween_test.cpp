// Tests of the tween state machine: playing, pausing, restarting, completing, rewinding and killing.
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/TweenFixture.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using enginetest::TweenFixture;
// Drives tweens through a world's simulated time and checks the value they write, their state and
// the moments their callbacks run. Counter makes a tween that writes into the fixture's value,
// Note stamps the game time onto an event, and At builds the stamp expected. Run takes the time to
// pass and, optionally, the frame length, which often does not divide the due time evenly, so that
// a callback tied to frame ends would show a wrong stamp. Tweens kill themselves on completion
// unless SetAutoKill(false) is given, so tests that reuse a finished tween turn that off. The
// second suite covers which tweens get visited in each frame.
class TweenTest : public TweenFixture {};

TEST_F(TweenTest, AFloatTweenReachesItsEndValueAndCompletesAtItsExactDueTime) {
  Counter(1.0f).OnComplete(Note("done"));
  // Frames end at 0.9 and 1.2, yet the completion is stamped 1.0: it runs at its due time inside
  // the frame, not at the frame's end.
  Run(2.0, 0.3);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 1.0)}));
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
  Counter(1.0f);
  Run(0.5, 0.5);
  // OutQuad at half time is 1 - (1 - 0.5)^2 = 0.75; a linear ease would give 0.5.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, AnotherEaseCanBeChosen) {
  Counter(1.0f).SetEase(Ease::Linear);
  Run(0.25, 0.25);
  EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTest, ValuesAreWrittenOncePerFrameWhileItRuns) {
  int updates = 0;
  Counter(1.0f).OnUpdate([&] { ++updates; });
  Run(0.5, 0.1);
  EXPECT_EQ(updates, 5);
}

TEST_F(TweenTest, ATweenPausedWhenMadeDoesNotAdvance) {
  Tween t = Counter(2.0f).OnComplete(Note("done")).Pause();
  Run(5.0, 0.5);
  // The fixture's -1 is still there, so a tween paused from the start does not even write its
  // starting value.
  EXPECT_EQ(value, -1.0f);
  EXPECT_EQ(t.ElapsedSeconds(), 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_FALSE(t.IsComplete());
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, PausingKeepsThePositionAndPlayingResumesFromIt) {
  Tween t = Counter(1.0f).SetEase(Ease::Linear).OnComplete(Note("done"));
  Run(0.4, 0.1);
  t.Pause();
  Run(3.0, 0.5);
  EXPECT_NEAR(t.ElapsedSeconds(), 0.4f, 1e-6f);
  EXPECT_NEAR(value, 0.4f, 1e-6f);
  t.Play();
  Run(1.0, 0.25);
  // 0.4 s played and 3 s paused bring the clock to 3.4; the 0.6 s left then end at 4.0.
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 4.0)}));
}

TEST_F(TweenTest, RestartThenPauseLeavesItPausedAtFullLength) {
  Tween t = Counter(3.0f).SetAutoKill(false).Pause();
  t.Play();
  Run(1.0);
  t.Restart().Pause();
  EXPECT_EQ(t.ElapsedSeconds(), 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_FALSE(t.IsComplete());
  Run(5.0);
  EXPECT_EQ(t.ElapsedSeconds(), 0.0f);
  // Restart wrote the start value before Pause took hold, and the later frames leave it there.
  EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenTest, PlayingACompleteTweenDoesNothingButRestartRunsItAgain) {
  Tween t = Counter(1.0f).SetAutoKill(false).OnComplete(Note("done"));
  Run(1.5);
  ASSERT_TRUE(t.IsComplete());
  // Play does not wrap around at the end; starting over takes Restart, which also writes the start
  // value at once.
  t.Play();
  EXPECT_FALSE(t.IsPlaying());
  Run(2.0);
  EXPECT_EQ(events.size(), 1u);
  t.Restart();
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(value, 0.0f);
  Run(1.0, 0.5);
  // The clock stands at 1.5 + 2.0 = 3.5 when the tween restarts, so the second completion is due
  // at 4.5.
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 1.0), At("done", 4.5)}));
}

TEST_F(TweenTest, AutoKillEndsATweenRightAfterItCompletes) {
  Tween t = Counter(1.0f).OnComplete(Note("done"));
  Run(1.0, 1.0);
  EXPECT_FALSE(t.IsActive());
  // A killed tween's handle answers false here even though the tween did finish, so code that
  // needs to ask afterwards must turn auto-kill off.
  EXPECT_FALSE(t.IsComplete());
  EXPECT_EQ(tweens().ActiveCount(), 0);
  t.Restart().Complete().Play();
  Run(2.0);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsTheCallbackOnce) {
  Tween t = Counter(5.0f).SetAutoKill(false).OnComplete(Note("done"));
  Run(1.0);
  t.Complete();
  EXPECT_EQ(value, 1.0f);
  EXPECT_TRUE(t.IsComplete());
  t.Complete();
  Run(10.0);
  // The callback runs inside the first Complete, at 1.0. The second call finds the tween already
  // complete, and the original due time at 5.0 passes without another run.
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 1.0)}));
}

TEST_F(TweenTest, CompletingAPausedTweenStillRunsItsCallback) {
  Tween t = Counter(5.0f).OnComplete(Note("done")).Pause();
  t.Complete();
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(events.size(), 1u);
  // Auto-kill applies to a forced completion as well, paused or not.
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillEndsATweenWithoutCallbacks) {
  Tween t = Counter(1.0f).OnComplete(Note("done")).OnRewind(Note("rewind"));
  Run(0.5);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  Run(2.0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, EveryOperationOnAKilledOrEmptyHandleDoesNothing) {
  Tween killed = Counter(1.0f).OnComplete(Note("done"));
  // A copied handle names the same tween, so killing through one leaves both dead.
  Tween copy = killed;
  killed.Kill();
  for (Tween* t : {&copy, &killed}) {
    t->Play().PlayForward().PlayBackwards().Restart().Rewind().Complete().Pause().SetDelay(1).SetEase(
        Ease::Linear);
    t->SetAutoKill(false).OnComplete(Note("x")).OnRewind(Note("y")).OnUpdate(Note("z"));
    t->Kill();
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_FALSE(t->IsComplete());
    EXPECT_EQ(t->Duration(), 0.0f);
  }
  // A default-made handle names no tween and takes the same calls as a killed one.
  Tween empty;
  empty.Play().Restart().Complete().Kill();
  EXPECT_FALSE(empty.IsActive());
  Run(2.0);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, PlayingBackwardsFromTheEndReachesTheStartAndRunsTheRewindCallback) {
  Tween t = Counter(1.0f).SetAutoKill(false).OnRewind(Note("rewind"));
  Run(1.0, 0.25);
  ASSERT_TRUE(t.IsComplete());
  t.PlayBackwards();
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_FALSE(t.IsComplete());
  // Backwards from the end takes the full second again, from 1.0 to 2.0, and the callback keeps
  // that exact time although frames of 0.3 end at 1.9 and 2.2.
  Run(2.0, 0.3);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{At("rewind", 2.0)}));
  EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, PlayingBackwardsHalfwayTakesAsLongAsItWentForward) {
  Tween t = Counter(2.0f).OnRewind(Note("rewind"));
  Run(0.5, 0.5);
  t.PlayBackwards();
  Run(1.0, 0.2);
  // Only the 0.5 s already played is undone, so the start is reached at 1.0 rather than after the
  // full two seconds.
  EXPECT_EQ(events, (std::vector<std::string>{At("rewind", 1.0)}));
  // Auto-kill belongs to completion; arriving back at the start leaves the tween alive.
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, RewindGoesBackToTheStartPausedAndRunsTheRewindCallback) {
  Tween t = Counter(1.0f).OnRewind(Note("rewind"));
  Run(0.5);
  t.Rewind();
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(t.IsPlaying());
  // Rewind runs the callback within the call, and the idle second that follows must not run it
  // again.
  EXPECT_EQ(events.size(), 1u);
  Run(1.0);
  EXPECT_EQ(value, 0.0f);
  t.Play();
  Run(1.0, 0.5);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RestartDoesNotRunTheRewindCallback) {
  Tween t = Counter(1.0f).OnRewind(Note("rewind"));
  Run(0.5);
  t.Restart();
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, ADelayHoldsTheTweenAtItsStart) {
  Counter(1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(Note("done"));
  Run(0.4, 0.1);
  // Nothing is written during the delay, not even the start value, so the fixture's -1 remains.
  EXPECT_EQ(value, -1.0f);
  Run(0.35, 0.35);
  // 0.75 s have passed and the delay took 0.5, which leaves 0.25 s of linear progress.
  EXPECT_NEAR(value, 0.25f, 1e-5f);
  Run(2.0);
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 1.5)}));
}

TEST_F(TweenTest, RestartWaitsTheDelayAgainUnlessToldNotTo) {
  Tween t = Counter(1.0f).SetDelay(1.0f).SetAutoKill(false).OnComplete(Note("done"));
  Run(2.0, 0.5);
  t.Restart();
  Run(2.0, 0.5);
  t.Restart(false);
  Run(1.0, 0.5);
  // Delay and length give 2.0. A plain Restart there waits the delay again and ends at 4.0, while
  // Restart(false) skips it and ends one second later.
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 2.0), At("done", 4.0), At("done", 5.0)}));
}

TEST_F(TweenTest, TheLibrarysTimeScaleStretchesTweens) {
  tweens().SetTimeScale(0.5f);
  Counter(1.0f).OnComplete(Note("done"));
  Run(3.0, 0.3);
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 2.0)}));
}

TEST_F(TweenTest, ATimeScaleOfZeroHoldsEveryTweenAndOneLetsThemGoOn) {
  Tween t = Counter(1.0f).SetEase(Ease::Linear).OnComplete(Note("done"));
  Run(0.25, 0.25);
  tweens().SetTimeScale(0.0f);
  Run(10.0, 0.5);
  EXPECT_NEAR(t.ElapsedSeconds(), 0.25f, 1e-6f);
  EXPECT_TRUE(events.empty());
  tweens().SetTimeScale(1.0f);
  Run(1.0, 0.25);
  // 0.25 s were played, 10 s held and 0.75 s remained, which makes 11.0. Game time runs on here
  // because only the tweens' own scale was 0.
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 10.0 + 1.0)}));
}

// The game's pause (the world's and the library's scales at 0, then back) reorders nothing: a tween's
// completion still runs before the events booked after it for the same moment.
TEST_F(TweenTest, APauseKeepsACompletionInItsTurnAmongTheEventsDueWithIt) {
  Counter(1.0f).OnComplete(Note("tween"));
  world.AtGameTime(Seconds(1.0), Note("event"));
  Run(0.5, 0.25);
  world.SetTimeScale(0.0f);
  tweens().SetTimeScale(0.0f);
  Run(5.0, 0.5);
  world.SetTimeScale(1.0f);
  tweens().SetTimeScale(1.0f);
  Run(1.0, 0.25);
  // The world's scale of 0 stops game time at 0.5, so the pause does not show in the stamps. The
  // tween was made before the event was booked, and resuming must not move its completion behind
  // it.
  EXPECT_EQ(events, (std::vector<std::string>{At("tween", 1.0), At("event", 1.0)}));
}

TEST_F(TweenTest, ChangingTheTimeScaleHalfwayMovesTheCompletion) {
  Counter(2.0f).OnComplete(Note("done"));
  Run(1.0, 0.5);
  tweens().SetTimeScale(2.0f);
  Run(2.0, 0.1);
  // One second of the two is left when the scale doubles, so it takes half a second and ends at
  // 1.5.
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 1.5)}));
}

TEST_F(TweenTest, TheGamesTimeScaleHoldsTweensToo) {
  Counter(1.0f).OnComplete(Note("done"));
  world.SetTimeScale(0.0f);
  Run(5.0);
  EXPECT_TRUE(events.empty());
  world.SetTimeScale(1.0f);
  Run(1.0, 0.5);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTest, NegativeOrNotANumberTimeScalesCountAsZero) {
  tweens().SetTimeScale(-1.0f);
  EXPECT_EQ(tweens().TimeScale(), 0.0f);
  tweens().SetTimeScale(std::nanf(""));
  EXPECT_EQ(tweens().TimeScale(), 0.0f);
}

TEST_F(TweenTest, AZeroLengthTweenCompletesInTheNextStep) {
  Counter(0.0f).OnComplete(Note("done"));
  // Even a zero-length tween does not complete while it is being made, which leaves time to attach
  // callbacks such as this one.
  EXPECT_TRUE(events.empty());
  world.Advance(Seconds(0.01));
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTest, ACompletionCallbackMayRestartItsOwnTween) {
  Tween t;
  int rounds = 0;
  // The callback reaches its own tween through t, captured by reference, so t is declared first
  // and assigned before time advances.
  t = Counter(3.0f).SetAutoKill(true).OnComplete([&] {
    ++rounds;
    t.Restart();
  });
  Run(10.0, 0.7);
  // Rounds end at 3, 6 and 9 s, and the fourth is under way at 10. Auto-kill is on, so a restart
  // from within the callback has to win over the kill that would follow it.
  EXPECT_EQ(rounds, 3);
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, ACompletionCallbackMayPlayItsTweenBackwards) {
  Tween t;
  t = Counter(1.0f).SetAutoKill(false).OnComplete([&] {
    events.push_back("peak");
    t.PlayBackwards();
    // A callback attached while another is running still counts for the backwards play just begun,
    // which ends at 2.0.
    t.OnRewind(Note("back"));
  });
  Run(3.0, 0.4);
  EXPECT_EQ(events, (std::vector<std::string>{"peak", At("back", 2.0)}));
}

TEST_F(TweenTest, ACallbackThatKillsItsTweenIsSafe) {
  Tween t;
  // The tween ends itself during its own update, and the completion that was due must not run
  // afterwards.
  t = Counter(1.0f).OnUpdate([&] { t.Kill(); }).OnComplete(Note("done"));
  Run(2.0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, KillAllEndsEveryTweenWithoutCallbacks) {
  Counter(1.0f).OnComplete(Note("a"));
  Counter(2.0f).OnComplete(Note("b")).Pause();
  // The count returned includes the paused tween.
  EXPECT_EQ(tweens().KillAll(), 2);
  Run(3.0);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, HandlesAreEqualWhenTheyNameTheSameTween) {
  Tween a = Counter(1.0f);
  Tween b = a;
  Tween c = Counter(1.0f);
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a == c);
  EXPECT_EQ(Tween(), Tween());
}

TEST_F(TweenTest, DurationAndElapsedTimeAreInSeconds) {
  Tween t = Counter(2.5f);
  Run(1.0, 0.5);
  EXPECT_FLOAT_EQ(t.Duration(), 2.5f);
  EXPECT_FLOAT_EQ(t.ElapsedSeconds(), 1.0f);
}

TEST_F(TweenTest, PlayingBackwardsAtTheStartDoesNothing) {
  Tween t = Counter(1.0f).OnRewind(Note("rewind")).Pause();
  t.PlayBackwards();
  // At position zero there is nothing to play back, so the tween stays stopped and no rewind is
  // reported.
  EXPECT_FALSE(t.IsPlaying());
  Run(1.0);
  EXPECT_TRUE(events.empty());
}

TEST_F(TweenTest, PlayForwardTurnsABackwardsPlayAround) {
  Tween t = Counter(2.0f).OnComplete(Note("done"));
  Run(1.0, 0.5);
  t.PlayBackwards();
  Run(0.5, 0.5);
  t.PlayForward();
  Run(2.0, 0.5);
  // One second forward and half a second back leave it at 0.5 when the clock shows 1.5; the
  // remaining 1.5 s end at 3.0.
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 3.0)}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The frame phase visits only the tweens that have something to do in it; these pin that a tween's
// every change of play (or of what it does each frame) still reaches the frames that follow.
class TweenFrames : public enginetest::TweenFixture {};

TEST_F(TweenFrames, APausedTweenPlayedAgainWritesEveryFrameFromWhereItStood) {
  int updates = 0;
  Tween t = Counter(1.0f).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
  Run(0.2, 0.1);
  t.Pause();
  Run(0.5, 0.1);
  EXPECT_FLOAT_EQ(value, 0.2f);
  EXPECT_EQ(updates, 2);
  t.Play();
  Run(0.3, 0.1);
  EXPECT_FLOAT_EQ(value, 0.5f);
  // Two frames before the pause and three after it: the paused frames call no update, and the
  // value goes on from 0.2 to 0.5.
  EXPECT_EQ(updates, 5);
}

TEST_F(TweenFrames, ATweenThatWritesNothingStillRunsOutOnTimeAndKeepsItsProgressWhenPaused) {
  // With no setter and no OnUpdate the tween has nothing to do in a frame, so its progress has to
  // come from the clock and not from frame visits.
  Tween t = tweens().Float(0, 1, 1.0f, nullptr).SetAutoKill(false).OnComplete(Note("done"));
  Run(0.4, 0.1);
  t.Pause();
  Run(3.0, 0.5);
  EXPECT_TRUE(events.empty());
  t.Play();
  Run(1.0, 0.25);
  // 0.4 s played, 3 s paused and the last 0.6 s give 4.0.
  EXPECT_EQ(events, (std::vector<std::string>{At("done", 4.0)}));
  t.Restart();
  Run(1.0, 0.5);
  EXPECT_EQ(events.size(), 2u) << "restarted, it runs out again a second later";
}

TEST_F(TweenFrames, AnUpdateGivenLaterToATweenThatWritesNothingIsCalledEachFrame) {
  int updates = 0;
  Tween t = tweens().Float(0, 1, 2.0f, nullptr);
  Run(0.3, 0.1);
  // The tween ran three frames with nothing to call; from here on each frame must visit it, five
  // in all.
  t.OnUpdate([&] { ++updates; });
  Run(0.5, 0.1);
  EXPECT_EQ(updates, 5);
}

TEST_F(TweenFrames, ATweenMadeOrPlayedAfterOthersWritesInTheOrderTheyWereMade) {
  std::vector<int> order;
  Tween first = tweens().Float(0, 1, 5.0f, [&](float) { order.push_back(1); }).Pause();
  tweens().Float(0, 1, 5.0f, [&](float) { order.push_back(2); });
  Run(0.1, 0.1);
  first.Play();
  // Drops what the second tween wrote while the first was paused, so that one frame with both
  // playing is compared.
  order.clear();
  Run(0.1, 0.1);
  // The first tween joined the playing ones later but still writes first: order follows when
  // tweens were made, not when they were played.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace engine
