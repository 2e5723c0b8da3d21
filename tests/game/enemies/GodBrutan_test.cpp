// GodBrutan: one roll per night; an event is announced for 3 s, then the clock jumps or the player dies.
#include "game/enemies/GodBrutan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "OfficeFixture.h"
#include "engine/services/Localization.h"
#include "engine/services/Random.h"
#include "engine/ui/LocalizedText.h"

namespace enemytest {
namespace {

// Follows the night's single event from the roll, through the 3 s in which the panel announces it,
// to its effect: the clock jumps forward or back, or a kill screen comes up. LoadGod seeds the
// world and builds the night, and WaitForAnnouncement works out from the panel text which event
// was drawn. LoadNightWith repeats both with new seeds until the wanted event appears. The waits
// are written in terms of the short tick, so a test covers the whole window in about 24 s of game
// time.
constexpr float kTick = 0.1f;                  // a short night: 24 s for the first four hours
constexpr double kWindow = 240 * kTick + 0.1;  // the latest an announcement can come

// An announcement read back from the panel: the text key it matched and the hours filled into it.
struct Announced {
  std::string term;
  int hours = 0;
};

class GodBrutanTest : public OfficeFixture {
 public:
  void LoadGod(std::uint64_t seed, float percent) {
    // Seeding must come before the load so that the whole night's draws follow from the seed.
    // Clearing the log keeps LogCount from counting earlier nights.
    world.random().Seed(seed);
    world.log().ClearLines();
    Load(
        [&](engine::Scene& scene) {
          panel = Objects(scene, "God panel", 1).front();
          engine::GameObject& label = panel->CreateChild("God text");
          text = &label.AddComponent<engine::Text>();
          auto& localized = label.AddComponent<engine::LocalizedText>();
          god = &scene.CreateObject("GodBrutan").AddComponent<GodBrutan>();
          god->PercentChance = percent;
          god->GodPanel = panel;
          god->EventText = &localized;
        },
        kPlaces, kTick);
  }

  // Runs until the panel shows and tells which event it announces, by its text.
  std::optional<Announced> WaitForAnnouncement() {
    // Steps of 0.01 s catch the panel within 0.01 s of its opening. That is why the tests can
    // expect it to be still up after 2.98 s and gone after 3.01.
    if (!RunUntil([&] { return panel->activeSelf(); }, kWindow, 0.01)) return std::nullopt;
    for (const char* term : {"GodBrut/PlusTime", "GodBrut/MinusTime", "GodBrut/YouKill"}) {
      for (int h = 1; h <= 3; ++h) {
        // The drawn event is recognised only by its text, so each key is formatted with 1 to 3
        // hours and compared. A text without the hour in it matches at 1, so hours means nothing
        // for such an event.
        if (text->text == world.localization().Format(term, {{"Hour", std::to_string(h)}})) {
          return Announced{term, h};
        }
      }
    }
    ADD_FAILURE() << "unexpected panel text: " << text->text;
    return std::nullopt;
  }

  // The first seed from 1 on whose night announces `term`; the scene is left loaded with it.
  std::optional<Announced> LoadNightWith(std::string_view term) {
    // Each seed is a full night with a certain event. The search stops after 199 seeds and returns
    // nothing, which callers must check.
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
      LoadGod(seed, 100);
      std::optional<Announced> event = WaitForAnnouncement();
      if (event && event->term == term) return event;
    }
    return std::nullopt;
  }

  // Midnight is DateTime::MinValue(), so a time of night is an offset from it and cannot go lower.
  engine::DateTime Clock(int hour, int minute) {
    return engine::DateTime::MinValue().AddHours(hour).AddMinutes(minute);
  }

  GodBrutan* god = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(GodBrutanTest, AFailedRollMeansNoPanelAndNoEventAllNight) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    LoadGod(seed, 0);
    bool shown = false;
    // The condition remembers whether the panel was ever up, so even a brief showing ends the run
    // and is reported.
    RunUntil([&] { return shown = shown || panel->activeSelf(); }, kWindow + 3.0);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(AnyKillScreen());
  }
}

TEST_F(GodBrutanTest, AHundredPercentAlwaysGivesOneEventAnnouncedForThreeSecondsWithItsHours) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    LoadGod(seed, 100);
    const std::optional<Announced> event = WaitForAnnouncement();
    ASSERT_TRUE(event);
    // The clock stands still from here, so the event is the only thing that moves it.
    office.clock->StopTimer();
    const engine::DateTime before = office.clock->_time;
    const std::string shownText = text->text;
    Run(2.98, 0.01);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(text->text, shownText);
    EXPECT_EQ(office.clock->_time, before);
    EXPECT_FALSE(AnyKillScreen());
    Run(0.03, 0.01);
    EXPECT_FALSE(panel->activeSelf());
    const auto shift = engine::Duration{std::chrono::hours(event->hours)};
    if (event->term == "GodBrut/PlusTime") {
      EXPECT_EQ(office.clock->_time, before + shift);
    } else if (event->term == "GodBrut/MinusTime") {
      // Going back stops at midnight: at 01:30 a jump of 2 hours gives 00:00, while at 03:30 it
      // gives 01:30.
      const bool stopsAtMidnight = before - engine::DateTime::MinValue() < shift;
      EXPECT_EQ(office.clock->_time, stopsAtMidnight ? engine::DateTime::MinValue() : before - shift);
    } else {
      EXPECT_TRUE(KillScreen(4));
      EXPECT_EQ(office.clock->_time, before);
    }
    Run(kWindow);  // never a second event
    EXPECT_EQ(LogCount("Game Over"), event->term == "GodBrut/YouKill" ? 1u : 0u);
  }
}

TEST_F(GodBrutanTest, PlusTimeLateInTheNightTakesTheClockPastSixAndTheNextTickWins) {
  const std::optional<Announced> event = LoadNightWith("GodBrut/PlusTime");
  ASSERT_TRUE(event);
  office.clock->_time = Clock(5, 0);
  // The clock is left running here. At a minute per tick of 0.1 s it gains about half an hour from
  // 05:00, which is still short of six.
  Run(2.95, 0.01);
  EXPECT_FALSE(Logged("Game Win"));
  // The first 0.05 s complete the announcement and add at least an hour; the extra tick is when
  // the clock notices that it is past six.
  Run(0.05 + kTick, 0.01);
  EXPECT_TRUE(Logged("Game Win"));
  EXPECT_TRUE(office.winPanel->activeSelf());
  EXPECT_GE(office.clock->_time, Clock(6, 0));
}

TEST_F(GodBrutanTest, MinusTimeThatWouldGoBelowMidnightStopsTheClockAtMidnight) {
  const std::optional<Announced> event = LoadNightWith("GodBrut/MinusTime");
  ASSERT_TRUE(event);
  office.clock->StopTimer();
  // Half an hour is less than the smallest jump of one hour, so whichever number was drawn hits
  // the limit.
  office.clock->_time = Clock(0, 30);
  Run(3.01, 0.01);
  EXPECT_EQ(office.clock->_time, engine::DateTime::MinValue());
  office.clock->StartTimer(true);
  EXPECT_EQ(office.clock->TimeText->text, "00 : 01 AM");
}

TEST_F(GodBrutanTest, TheKillEventUsesTheEntityScreenAndIsRefusedWhileAScreenIsUp) {
  const std::optional<Announced> event = LoadNightWith("GodBrut/YouKill");
  ASSERT_TRUE(event);
  Run(3.01, 0.01);
  EXPECT_TRUE(KillScreen(4));
  EXPECT_EQ(LogCount("Game Over"), 1u);
  god->GodEventActivate();  // the same event again: the screen is up, so nothing happens
  EXPECT_EQ(LogCount("Game Over"), 1u);
}

TEST_F(GodBrutanTest, ActivatingBeforeAnyEventIsDrawnDoesNothingButLogALine) {
  LoadGod(1, 0);
  Run(1.0);
  // No frame runs between this copy and the comparison, so the clock need not be stopped.
  const engine::DateTime before = office.clock->_time;
  god->GodEventActivate();
  EXPECT_TRUE(Logged("GodEventActivate: no event drawn yet"));
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(AnyKillScreen());
  EXPECT_EQ(office.clock->_time, before);
}

}  // namespace
}  // namespace enemytest
