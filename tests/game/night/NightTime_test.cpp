// The night clock: its ticks, its end, stopping and restarting, moved time and its reset registrations.
#include "game/night/NightTime.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/night/StaticReset.h"
#include "tests/game/night/NightSceneFixture.h"

namespace {

// Drives the night clock through whole nights in simulated frames and reads the result from its
// text. The clock ticks once as it starts and then once per period, so tick n comes n - 1 periods
// after the start and the 360th, at 359 periods, shows six and fires the end event. Stopping keeps
// the time, and restarting ticks at once. The clock's slot and the end event are static, shared by
// successive scenes until the reset clears them.
class NightTimeTest : public nighttest::NightSceneFixture {
 protected:
  // A clock of `period` seconds per game minute; the end event counts how often it fires.
  void LoadClock(float period = 1.0f) {
    Load([this, period](engine::Scene& scene) {
      engine::GameObject& object = scene.CreateObject("Clock");
      text = &object.AddComponent<engine::Text>("before the first tick");
      clock = &object.AddComponent<NightTime>();
      clock->TimeToSecond = period;
      clock->TimeText = text;
    });
    // Added after the load, so the first tick has already run by then; the end is still 359 ticks
    // away and cannot be missed.
    NightTime::onTimeEnd().Add(engine::Callback<>::Shared([this] { ++ends; }));
  }

  engine::Text* text = nullptr;
  NightTime* clock = nullptr;
  int ends = 0;
};

TEST_F(NightTimeTest, FreshClockShowsOneMinutePastMidnightAtOnce) {
  LoadClock();
  EXPECT_EQ(text->text, "00 : 01 AM");
  EXPECT_EQ(NightTime::singleton().Get(), clock);
}

TEST_F(NightTimeTest, ShowsOneOClockAtTheSixtiethTick) {
  LoadClock();
  // Ticks at seconds 0 to 58 make 59; the sixtieth falls exactly on second 59.
  Run(58.5);
  EXPECT_EQ(text->text, "00 : 59 AM");
  Run(0.5);
  EXPECT_EQ(text->text, "01 : 00 AM");
}

TEST_F(NightTimeTest, EndsTheNightOnceAtTheThreeHundredSixtiethTickAndTicksNoMore) {
  LoadClock();
  Run(358.5, 0.25);
  EXPECT_EQ(text->text, "05 : 59 AM");
  EXPECT_EQ(ends, 0);
  Run(0.5, 0.25);
  EXPECT_EQ(text->text, "06 : 00 AM");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(clock->IsInvoking("SecondsTimer"));
  // Two more minutes would move the face and fire the event again if a tick were still scheduled.
  Run(120, 0.5);
  EXPECT_EQ(text->text, "06 : 00 AM");
  EXPECT_EQ(ends, 1);
}

TEST_F(NightTimeTest, EndsAtTheSameInstantWhateverTheFrameLength) {
  // The last two frames are longer than the 0.1-second period, so a single frame has to run
  // several ticks.
  for (const double frame : {1.0 / 30.0, 1.0 / 144.0, 0.5, 7.0}) {
    engine::World own;
    engine::Text* shown = nullptr;
    own.scenes().Register("Clock", [&shown](engine::Scene& scene) {
      engine::GameObject& object = scene.CreateObject("Clock");
      shown = &object.AddComponent<engine::Text>();
      auto& c = object.AddComponent<NightTime>();
      c.TimeToSecond = 0.1f;
      c.TimeText = shown;
    });
    own.scenes().LoadNow("Clock");
    double endedAt = -1;
    NightTime::onTimeEnd().Add(
        engine::Callback<>::Shared([&] { endedAt = engine::ToSeconds(own.GameTime()); }));
    while (own.GameTime() < engine::Seconds(60)) own.Advance(engine::Seconds(frame));
    // 359 periods of 0.1 seconds. Inside a tick, game time is the tick's own due time, not the end
    // of the frame: with frames of 7 seconds the latter would give 42.
    EXPECT_NEAR(endedAt, 35.9, 1e-6) << "frame " << frame;
    EXPECT_EQ(shown->text, "06 : 00 AM");
  }
}

TEST_F(NightTimeTest, StopThenRestartKeepsTheTimeAndTicksAtOnce) {
  LoadClock();
  Run(10.5);
  EXPECT_EQ(text->text, "00 : 11 AM");
  clock->StopTimer();
  Run(30);
  EXPECT_EQ(text->text, "00 : 11 AM");
  clock->StartTimer(true);
  EXPECT_EQ(text->text, "00 : 12 AM");
  // The period counts from the restart, not from the old series. The old ticks fell on whole
  // seconds, and one would have come half a second after this restart.
  Run(0.9);
  EXPECT_EQ(text->text, "00 : 12 AM");
  Run(0.2);
  EXPECT_EQ(text->text, "00 : 13 AM");
}

TEST_F(NightTimeTest, ARestartWhoseFirstTickReachesTheEndStopsForGood) {
  LoadClock();
  clock->StopTimer();
  // One minute before six, so the immediate tick inside StartTimer is the one that ends the night.
  // The repeating tick must not stay scheduled after it.
  clock->_time = engine::DateTime::MinValue().AddHours(6).AddMinutes(-1);
  clock->StartTimer(true);
  EXPECT_EQ(text->text, "06 : 00 AM");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(clock->IsInvoking("SecondsTimer"));
  Run(5);
  EXPECT_EQ(text->text, "06 : 00 AM");
  EXPECT_EQ(ends, 1);
}

TEST_F(NightTimeTest, StoppingAStoppedClockDoesNothing) {
  LoadClock();
  clock->StopTimer();
  clock->StopTimer();
  Run(5);
  EXPECT_EQ(text->text, "00 : 01 AM");
}

TEST_F(NightTimeTest, StartTimerFalseSetsTheTimeBackToMidnight) {
  LoadClock();
  Run(10.5);
  clock->StopTimer();
  // False puts the time back to midnight before the immediate tick, hence one minute past and not
  // 00 : 12.
  clock->StartTimer(false);
  EXPECT_EQ(text->text, "00 : 01 AM");
  EXPECT_EQ(clock->_time.Minute(), 1);
  EXPECT_EQ(clock->_time.Hour(), 0);
}

TEST_F(NightTimeTest, StartingARunningClockAddsASecondSeriesOfTicks) {
  LoadClock();
  Run(0.5);
  clock->StartTimer(true);
  EXPECT_EQ(text->text, "00 : 02 AM");
  // The first series ticks at second 1 and the second at 1.5, so two minutes pass in about one
  // second. Callers must stop a running clock before starting it again.
  Run(1.1);
  EXPECT_EQ(text->text, "00 : 04 AM");
}

TEST_F(NightTimeTest, AnEndWithNoListenerOnlyStopsTheClock) {
  // Loads without LoadClock, which would add a listener to the end event.
  Load([this](engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Clock");
    text = &object.AddComponent<engine::Text>();
    clock = &object.AddComponent<NightTime>();
    clock->TimeToSecond = 0.01f;
    clock->TimeText = text;
  });
  ASSERT_TRUE(NightTime::onTimeEnd().Empty());
  // The night lasts 359 periods of 0.01, about 3.6 seconds, well within the ten.
  Run(10, 0.05);
  EXPECT_EQ(text->text, "06 : 00 AM");
  EXPECT_FALSE(clock->IsInvoking("SecondsTimer"));
}

TEST_F(NightTimeTest, TimeMovedPastTheEndEndsTheNightAtTheNextTickShowingSix) {
  struct Case {
    int hours;
    const char* shown;
  };
  for (const Case c : {Case{6, "06 : 00 AM"}, Case{7, "06 : 00 AM"}, Case{9, "06 : 00 AM"}}) {
    engine::World own;
    engine::Text* shown = nullptr;
    NightTime* moved = nullptr;
    own.scenes().Register("Clock", [&](engine::Scene& scene) {
      engine::GameObject& object = scene.CreateObject("Clock");
      shown = &object.AddComponent<engine::Text>();
      moved = &object.AddComponent<NightTime>();
      moved->TimeToSecond = 1;
      moved->TimeText = shown;
    });
    own.scenes().LoadNow("Clock");
    int endCount = 0;
    NightTime::onTimeEnd().Add(engine::Callback<>::Shared([&] { ++endCount; }));
    own.Advance(engine::Seconds(0.5));
    // Moving the time does not end the night by itself; the check happens at the next tick, due at
    // second 1.
    moved->_time = engine::DateTime::MinValue().AddHours(c.hours);
    EXPECT_EQ(endCount, 0);
    own.Advance(engine::Seconds(0.5));
    // Seven and nine hours also show six: the face is held at the end of the night whatever the
    // time was moved to.
    EXPECT_EQ(shown->text, c.shown);
    EXPECT_EQ(endCount, 1);
    EXPECT_FALSE(moved->IsInvoking("SecondsTimer"));
  }
}

TEST_F(NightTimeTest, TimeMovedBackLengthensTheNight) {
  LoadClock();
  Run(120.5, 0.5);  // 02 : 01 AM
  // Back from 02 : 01 to 00 : 01. The tick at second 121 makes it 00 : 02, and 357 more make it 05
  // : 59.
  clock->_time = clock->_time.AddHours(-2);
  Run(0.5);
  EXPECT_EQ(text->text, "00 : 02 AM");
  Run(357.5, 0.5);
  EXPECT_EQ(text->text, "05 : 59 AM");
  EXPECT_EQ(ends, 0);
  Run(1, 0.5);
  EXPECT_EQ(ends, 1);
}

TEST_F(NightTimeTest, TimeMovedBackBeyondMidnightStaysAtMidnight) {
  LoadClock();
  Run(60.5, 0.5);  // 01 : 01 AM
  clock->_time = clock->_time.AddHours(-3);
  // The time cannot go below its minimum value, so moving 01 : 01 back three hours gives midnight
  // and the next tick shows one minute past.
  EXPECT_EQ(clock->_time, engine::DateTime::MinValue());
  Run(0.5);
  EXPECT_EQ(text->text, "00 : 01 AM");
}

TEST_F(NightTimeTest, APeriodOfZeroOrLessNeverStartsTheClock) {
  for (const float period : {0.0f, -1.0f}) {
    engine::World own;
    engine::Text* shown = nullptr;
    NightTime* broken = nullptr;
    own.scenes().Register("Clock", [&](engine::Scene& scene) {
      engine::GameObject& object = scene.CreateObject("Clock");
      shown = &object.AddComponent<engine::Text>("--");
      broken = &object.AddComponent<NightTime>();
      broken->TimeToSecond = period;
      broken->TimeText = shown;
    });
    own.scenes().LoadNow("Clock");
    own.Advance(engine::Seconds(1));
    // The placeholder is untouched: not even the immediate first tick runs. The clock logs a line
    // naming the field instead.
    EXPECT_EQ(shown->text, "--") << period;
    EXPECT_FALSE(broken->IsInvoking("SecondsTimer"));
    EXPECT_TRUE(nighttest::LogMentions(own.log(), "TimeToSecond")) << period;
  }
}

TEST_F(NightTimeTest, APausedGameFreezesTheClock) {
  LoadClock();
  world.SetTimeScale(0);
  // Thirty seconds of real frames at scale 0 add no game time, so there are no missed ticks to
  // catch up on when the scale returns to 1.
  for (int frame = 0; frame < 30; ++frame) world.Advance(engine::Seconds(1));
  EXPECT_EQ(text->text, "00 : 01 AM");
  world.SetTimeScale(1);
  world.Advance(engine::Seconds(1));
  EXPECT_EQ(text->text, "00 : 02 AM");
}

TEST_F(NightTimeTest, ClockStartAddsTwoResetCallbacks) {
  const std::size_t before = StaticReset::OnReset().Size();
  LoadClock();
  EXPECT_EQ(StaticReset::OnReset().Size(), before + 2);
}

TEST_F(NightTimeTest, ResetClearsTheSlotAndTheEndEvent) {
  LoadClock();
  StaticReset::Reset();
  EXPECT_EQ(NightTime::singleton().Get(), nullptr);
  EXPECT_TRUE(NightTime::onTimeEnd().Empty());
}

TEST_F(NightTimeTest, ResetTwiceIsTheSameAsOnce) {
  LoadClock();
  StaticReset::Reset();
  // The second run finds the slot and the event already empty and must accept that.
  StaticReset::Reset();
  EXPECT_EQ(NightTime::singleton().Get(), nullptr);
  EXPECT_TRUE(NightTime::onTimeEnd().Empty());
}

TEST_F(NightTimeTest, AClockOfTheNextSceneRegistersAgainAndWorksAsTheFirst) {
  LoadClock(1.0f);
  Run(3);
  StaticReset::Reset();
  // Taken after a reset, which clears the clock's slot but keeps the hub's own list, so the
  // callbacks of the first clock are still counted here.
  const std::size_t before = StaticReset::OnReset().Size();
  LoadClock(1.0f);  // the next scene replaces this one
  EXPECT_EQ(StaticReset::OnReset().Size(), before) << "the shared callbacks are listed already";
  EXPECT_EQ(NightTime::singleton().Get(), clock);
  EXPECT_EQ(text->text, "00 : 01 AM");
  Run(359, 0.5);
  EXPECT_EQ(text->text, "06 : 00 AM");
  // LoadClock ran twice and added a listener each time, but the reset between them dropped the
  // first; otherwise this would be 2.
  EXPECT_EQ(ends, 1);
  StaticReset::Reset();
  EXPECT_EQ(NightTime::singleton().Get(), nullptr);
}

}  // namespace
