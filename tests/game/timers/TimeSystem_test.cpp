// The named countdown: fresh runs, kept runs across restarts, offline time, resets, bars and its heartbeat.
#include "game/timers/TimeSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/services/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/JSONController.h"
#include "game/save/JsonSafe.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/timers/TimePresenter.h"
#include "game/timers/TimeSystemManager.h"
#include "tests/game/menu/MenuWorld.h"

namespace {

using engine::DateTime;

// Runs the countdown "T" in a simulated world and checks what it reports, draws and stores.
// LoadTimer builds a scene with a save controller, a heartbeat and the countdown, whose listeners
// collect events in `reports`; Run then moves the wall clock and game time together. A restart is
// Open, Boot, LoadTimer, in that order: a new world on the same folder, then the saved store and
// the offline time, then a countdown that may resume from stored keys. Remaining times are
// date-times on day one, turned into seconds here.
long long SecondsOf(DateTime t) {
  return t.Hour() * 3600 + t.Minute() * 60 + t.Second();
}

// Tests fill this by position, so the order of the members matters: {0, 3, 0, true, true, true} is
// three minutes with SetStartTime, SafeTime and CheckOffline on. Left empty it is a fresh
// three-second run that is not kept.
struct Config {
  int hours = 0, minutes = 0, seconds = 3;
  bool setStartTime = true, safeTime = false, checkOffline = false;
  int bars = 0;
};

// What a countdown reported, in order.
struct Reports {
  int starts = 0;
  int ends = 0;
  // The start itself reports too, so a run ticked five times leaves six entries.
  std::vector<long long> left;  // remaining seconds of every onTimeChanged
  std::vector<long long> full;  // full duration of every onTimeChanged
};

class TimeSystemTest : public ::testing::Test {
 protected:
  TimeSystemTest() { Open(); }

  // A new process: a new world on the same save folder, its wall clock at `now`.
  void Open() {
    // The old world must be gone before the new one is made: it saves as it closes, and the next
    // session reads that file.
    session.reset();
    session = std::make_unique<menutest::MenuWorld>(folder.path());
    // The two-hour offset keeps local and universal time apart, so a stamp taken from the wrong
    // one shows up in the tests.
    session->world.wallClock().SetSource([this] { return now; }, engine::Seconds(2 * 3600));
  }
  // The store as the process start reads it: a controller loads the file, then the offline time is taken.
  void Boot() {
    session->Load("Boot", [](engine::Scene& scene) {
      scene.CreateObject("Save").AddComponent<Core::JSONController>();
    });
    // Comes after the load because the last-save stamp is read from the store that the controller
    // has just filled.
    TimeSystemManager::GetOfflineTime();
  }

  // A scene with a save controller, a heartbeat, and the countdown "T" with a clock text.
  TimeSystem& LoadTimer(Config config, const std::string& sceneName = "Timer") {
    session->Load(sceneName, [this, config](engine::Scene& scene) {
      scene.CreateObject("Save").AddComponent<Core::JSONController>();
      scene.CreateObject("Beat").AddComponent<TimeSystemManager>();
      engine::GameObject& object = scene.CreateObject("Countdown");
      clock = &object.AddComponent<engine::Text>();
      auto& presenter = object.AddComponent<TimePresenter>();
      presenter.uiText = clock;
      timer = &object.AddComponent<TimeSystem>();
      timer->Name = "T";
      timer->Hours = config.hours;
      timer->Minutes = config.minutes;
      timer->Seconds = config.seconds;
      timer->SetStartTime = config.setStartTime;
      timer->SafeTime = config.safeTime;
      timer->CheckOffline = config.checkOffline;
      // The old pointers belong to the bars of an earlier scene.
      bars.clear();
      for (int i = 0; i < config.bars; ++i) {
        bars.push_back(&scene.CreateObject("Bar").AddComponent<engine::Image>());
        // Lies outside the 0 to 1 range of a fill, so a bar that was never written stands out.
        bars.back()->fillAmount = -1;
        timer->StatusBars.push_back(bars.back());
      }
      // Cleared and wired up while the scene is being built, since a kept countdown resumes during
      // the load and its first events would otherwise be missed.
      reports = Reports{};
      timer->onTimeStart.AddListener([this] { ++reports.starts; });
      timer->onTimeEnd.AddListener([this] { ++reports.ends; });
      timer->onTimeChanged.AddListener([this](Dto::TimeNumbersDto dto) {
        reports.left.push_back(SecondsOf(dto.time));
        reports.full.push_back(SecondsOf(dto.TimeOriginal));
      });
      timer->onTimeChanged.AddListener(&presenter, &TimePresenter::Draw_time);
    });
    return *timer;
  }

  void Run(double seconds, double frame = 0.1) {
    // The wall clock jumps to the end of the run before the first frame, so a stamp written during
    // the run already carries the end time.
    now = now + engine::Seconds(seconds);
    session->Run(seconds, frame);
  }
  void ForgetSave() {
    std::filesystem::remove(folder.path() + "/data.json");
    std::filesystem::remove(folder.path() + "/data.json.bak");
  }
  // The default of -1 tells a flag that was never stored from one stored as off (0).
  int Flag() const { return PlayerPrefsSafe::GetInt("TurnOnTimeSystemT", -1); }
  std::string StoredTime() const { return PlayerPrefsSafe::GetString("_timeSystemTimeT", "<none>"); }
  bool Logged(std::string_view text) { return session->Logged(text); }

  // Members are destroyed in reverse order, so the session closes while the folder it saves to and
  // the `now` its clock reads still exist.
  menutest::Scratch folder;
  DateTime now = DateTime::FromCivil(2026, 5, 1, 20, 0, 0);
  std::unique_ptr<menutest::MenuWorld> session;
  TimeSystem* timer = nullptr;
  engine::Text* clock = nullptr;
  std::vector<engine::Image*> bars;
  Reports reports;
};

TEST_F(TimeSystemTest, AFreshThreeSecondCountdownReportsThreeTwoOneZeroAndEnds) {
  TimeSystem& t = LoadTimer({});
  t.Active();
  EXPECT_EQ(reports.starts, 1);
  EXPECT_EQ(reports.left, (std::vector<long long>{3}));
  // The extra 0.05 s puts this and the following whole-second runs just past a tick, where frame
  // rounding cannot move the result.
  Run(1.05);
  Run(1.0);
  EXPECT_EQ(reports.left, (std::vector<long long>{3, 2, 1}));
  EXPECT_EQ(reports.ends, 0);
  Run(1.0);
  EXPECT_EQ(reports.left, (std::vector<long long>{3, 2, 1, 0}));
  EXPECT_EQ(reports.ends, 1);
  EXPECT_EQ(clock->text, "00 : 00 : 00");
  // Past zero the countdown has to stay silent: no negative times and no second end.
  Run(3.0);
  EXPECT_EQ(reports.left.size(), 4u);
  EXPECT_EQ(reports.ends, 1);
  EXPECT_EQ(reports.starts, 1);
}

TEST_F(TimeSystemTest, EveryReportCarriesTheFullDuration) {
  TimeSystem& t = LoadTimer({0, 1, 0});
  t.Active();
  Run(5.05);
  ASSERT_EQ(reports.full.size(), 6u);
  for (long long full : reports.full) EXPECT_EQ(full, 60);
}

TEST_F(TimeSystemTest, ActiveOnACountingCountdownChangesNothing) {
  TimeSystem& t = LoadTimer({0, 0, 10});
  t.Active();
  Run(2.05);
  // Called with 8 s left; a restart would add another 10 to the list and a second start.
  t.Active();
  EXPECT_EQ(reports.starts, 1);
  EXPECT_EQ(reports.left, (std::vector<long long>{10, 9, 8}));
  Run(1.0);
  EXPECT_EQ(reports.left.back(), 7);
}

TEST_F(TimeSystemTest, WithoutSafeTimeNothingStartsUntilActiveIsCalled) {
  // The stored flag says the countdown was running, but with SafeTime off it must be ignored.
  PlayerPrefsSafe::SetInt("TurnOnTimeSystemT", 1);
  LoadTimer({});
  Run(2.0);
  EXPECT_EQ(reports.starts, 0);
  EXPECT_TRUE(reports.left.empty());
}

TEST_F(TimeSystemTest, AZeroDurationEndsAtOnceAndStoresTheFlagOff) {
  TimeSystem& t = LoadTimer({0, 0, 0, false});
  t.Active();
  // No run begins, so only the end is reported, and it comes within the call to Active rather than
  // at the next tick.
  EXPECT_EQ(reports.starts, 0);
  EXPECT_EQ(reports.ends, 1);
  EXPECT_EQ(Flag(), 0);
}

TEST_F(TimeSystemTest, StartingStoresTheFlagOnAndTheEndStoresItOffWithSafeTime) {
  TimeSystem& t = LoadTimer({0, 0, 2, true, true});
  t.Active();
  EXPECT_EQ(Flag(), 1);
  Run(1.05);
  EXPECT_EQ(StoredTime(), "0001-01-01 00:00:01");
  Run(1.0);
  EXPECT_EQ(StoredTime(), "0001-01-01 00:00:00");
  EXPECT_EQ(Flag(), 0);
}

TEST_F(TimeSystemTest, AddTimeTwiceGivesTheConfiguredDurationPlusOnce) {
  TimeSystem& t = LoadTimer({0, 0, 10});
  t.AddTime(30);
  // Each call works from the configured duration, not from the last result: 10 + 30 = 40, where
  // adding up would give 70.
  t.AddTime(30);
  t.Active();
  EXPECT_EQ(reports.left, (std::vector<long long>{40}));
  EXPECT_EQ(reports.full, (std::vector<long long>{40}));
}

TEST_F(TimeSystemTest, AddTimeDoesNotChangeARunningCountdown) {
  TimeSystem& t = LoadTimer({0, 0, 10});
  t.Active();
  t.AddTime(100);
  Run(1.05);
  EXPECT_EQ(reports.left, (std::vector<long long>{10, 9}));
  // Reports carry the new full duration; the next fresh start runs it.
  EXPECT_EQ(reports.full.back(), 110);
}

TEST_F(TimeSystemTest, ADurationOutsideOneDayIsKeptUnderADayWithALogLine) {
  TimeSystem& t = LoadTimer({0, 0, 10});
  // 10 - 100 = -90 s is raised to zero, so the run ends at once. Further down, 10 + 90,000 s
  // passes a day and is cut to 86,399 s, which is 23:59:59, the largest time of day.
  t.AddTime(-100);
  t.Active();
  EXPECT_EQ(reports.ends, 1);
  EXPECT_TRUE(Logged("TimeSystem T: a duration of -90 s is outside one day; 0 s is used"));
  t.AddTime(90'000);
  t.Active();
  EXPECT_EQ(reports.left.back(), 86'399);
}

TEST_F(TimeSystemTest, ResetOnAnIdleCountdownEndsItAndStoresZeroWithSafeTime) {
  TimeSystem& t = LoadTimer({0, 0, 5, true, true});
  t.ResetSecondTimer();
  EXPECT_EQ(reports.ends, 1);
  EXPECT_EQ(Flag(), 0);
  EXPECT_EQ(StoredTime(), "0001-01-01 00:00:00");
  // `now` is 20:00 and the clock runs two hours ahead, so the countdown's own stamp holds local
  // time, while the heartbeat's stamp holds universal time.
  EXPECT_EQ(PlayerPrefsSafe::GetString("LastSessionTimeSystemT"), "2026-05-01 22:00:00");
}

TEST_F(TimeSystemTest, ResetStopsACountingCountdownAndAFreshStartFollows) {
  TimeSystem& t = LoadTimer({0, 0, 5});
  t.Active();
  Run(2.05);
  t.ResetSecondTimer();
  EXPECT_EQ(reports.ends, 1);
  Run(3.0);
  // The three seconds after the reset add no entry, so the countdown has left the heartbeat.
  EXPECT_EQ(reports.left, (std::vector<long long>{5, 4, 3}));
  t.Active();
  EXPECT_EQ(reports.left.back(), 5);
  EXPECT_EQ(reports.starts, 2);
}

TEST_F(TimeSystemTest, AKeptCountdownRunsOnAfterARestartFromItsStoredTime) {
  LoadTimer({0, 3, 0, true, true}).Active();
  Run(60.05);
  EXPECT_EQ(clock->text, "00 : 02 : 00");
  Open();
  Boot();
  // Active is not called here: the stored flag alone makes the countdown resume during the load.
  // With CheckOffline off the stored 120 s are taken as they are.
  LoadTimer({0, 3, 0, true, true});
  EXPECT_EQ(reports.starts, 1);
  EXPECT_EQ(clock->text, "00 : 02 : 00");
}

TEST_F(TimeSystemTest, ClosingWithTwoMinutesLeftAndReopeningThirtySecondsLaterLeavesOneMinuteThirty) {
  LoadTimer({0, 3, 0, true, true, true}).Active();
  Run(60.05);
  EXPECT_EQ(clock->text, "00 : 02 : 00");
  Open();  // the old world saved as it closed, stamping the universal time
  // The clock moves only after the old world has closed. Moved earlier, the closing save would
  // stamp the later time and the offline time would be zero.
  now = now + engine::Seconds(30);
  Boot();
  EXPECT_EQ(TimeSystemManager::offline_time(), engine::Seconds(30));
  LoadTimer({0, 3, 0, true, true, true});
  // 120 s stored less 30 s away leaves 90 s.
  EXPECT_EQ(clock->text, "00 : 01 : 30");
  Run(1.0);
  EXPECT_EQ(clock->text, "00 : 01 : 29");
}

TEST_F(TimeSystemTest, AnOfflineTimeLongerThanTheTimeLeftEndsTheCountdownAtStart) {
  LoadTimer({0, 3, 0, true, true, true}).Active();
  Run(60.05);
  Open();
  // 300 s away is more than the 120 s left, so the load reports an end with no start and turns the
  // flag off.
  now = now + engine::Seconds(300);
  Boot();
  LoadTimer({0, 3, 0, true, true, true});
  EXPECT_EQ(reports.starts, 0);
  EXPECT_EQ(reports.ends, 1);
  EXPECT_EQ(Flag(), 0);
}

TEST_F(TimeSystemTest, WithoutALastSaveStampAnOfflineCheckStartsAfresh) {
  // The flag and a minute left are stored, but without a stamp the time away is unknown, so the
  // configured 3 s are run instead.
  PlayerPrefsSafe::SetInt("TurnOnTimeSystemT", 1);
  PlayerPrefsSafe::SetString("_timeSystemTimeT", "0001-01-01 00:01:00");
  LoadTimer({0, 0, 3, true, true, true});
  EXPECT_EQ(reports.left, (std::vector<long long>{3}));
}

TEST_F(TimeSystemTest, AnOfflineTimeOfOneDayAndTwoHoursTakesOffTwoHours) {
  PlayerPrefsSafe::SetString("LastSessionTimeSystem", "2026-05-01 20:00:00");
  PlayerPrefsSafe::SetInt("TurnOnTimeSystemT", 1);
  PlayerPrefsSafe::SetString("_timeSystemTimeT", "0001-01-01 05:00:00");
  // Set directly instead of being worked out from the stamp, which only has to exist. Whole days
  // and the half second drop out: 26 h counts as 2 h, and 5 h - 2 h = 3 h.
  TimeSystemManager::offline_time() = engine::Seconds(26 * 3600 + 0.5);
  LoadTimer({5, 0, 0, true, true, true});
  EXPECT_EQ(reports.left, (std::vector<long long>{3 * 3600}));
}

TEST_F(TimeSystemTest, AKeptCountdownWithAMissingOrBrokenStoredTimeStartsAfresh) {
  // The last value is a valid date-time but not on day one, so it cannot be a remaining time.
  for (const char* stored : {"", "not a time", "2026-05-01 00:00:10"}) {
    Open();
    // Must follow Open, because the closing world would write the save file again.
    ForgetSave();
    PlayerPrefsSafe::SetInt("TurnOnTimeSystemT", 1);
    if (*stored) PlayerPrefsSafe::SetString("_timeSystemTimeT", stored);
    LoadTimer({0, 0, 7, true, true});
    EXPECT_EQ(reports.left, (std::vector<long long>{7})) << stored;
    EXPECT_TRUE(Logged(std::string("TimeSystem T: the stored remaining time \"") + stored +
                       "\" is not a time on day one; starting afresh"));
  }
}

TEST_F(TimeSystemTest, ARunOnThatReachedZeroEndsOnceMoreAtTheNextActiveThenStartsAfresh) {
  PlayerPrefsSafe::SetInt("TurnOnTimeSystemT", 1);
  PlayerPrefsSafe::SetString("_timeSystemTimeT", "0001-01-01 00:00:02");
  TimeSystem& t = LoadTimer({0, 0, 9, true, true});
  EXPECT_EQ(reports.left, (std::vector<long long>{2}));
  Run(2.05);
  EXPECT_EQ(reports.ends, 1);
  // After a resumed run has reached zero, the first Active only reports the end again and stores
  // the flag off. The fresh 9 s run needs the second call.
  t.Active();
  EXPECT_EQ(reports.ends, 2);
  EXPECT_EQ(reports.starts, 1);
  EXPECT_EQ(Flag(), 0);
  t.Active();
  EXPECT_EQ(reports.starts, 2);
  EXPECT_EQ(reports.left.back(), 9);
}

TEST_F(TimeSystemTest, TwoManagersMakeACountdownLoseTwoSecondsASecond) {
  TimeSystem& t = LoadTimer({0, 0, 20});
  session->world.scenes().Active()->CreateObject("Beat 2").AddComponent<TimeSystemManager>();
  t.Active();
  Run(3.5);
  // Three whole seconds with two managers take off 6 s: 20 - 6 = 14.
  EXPECT_EQ(reports.left.back(), 14);
}

TEST_F(TimeSystemTest, StatusBarsRiseFromTheElapsedShareToFullAtZero) {
  TimeSystem& t = LoadTimer({0, 0, 4, true, false, false, 2});
  t.Active();
  session->Frames(1);
  // The tolerance covers the little that the bar may rise within the one frame.
  EXPECT_NEAR(bars[0]->fillAmount, 0.0f, 0.02f);
  Run(4.05);
  for (engine::Image* bar : bars) EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);
}

TEST_F(TimeSystemTest, StatusBarsOfAResumedCountdownStartAtTheElapsedShare) {
  PlayerPrefsSafe::SetInt("TurnOnTimeSystemT", 1);
  PlayerPrefsSafe::SetString("_timeSystemTimeT", "0001-01-01 00:00:30");
  LoadTimer({0, 1, 0, true, true, false, 1});
  session->Frames(1);
  // 30 s left of 60 s means half has elapsed, so the bar starts at 0.5 and not at zero.
  EXPECT_NEAR(bars[0]->fillAmount, 0.5f, 0.02f);
}

TEST_F(TimeSystemTest, StatusBarsWithNoFullDurationAreFullAtOnce) {
  PlayerPrefsSafe::SetInt("TurnOnTimeSystemT", 1);
  PlayerPrefsSafe::SetString("_timeSystemTimeT", "0001-01-01 00:00:30");
  LoadTimer({0, 0, 0, false, true, false, 1});
  EXPECT_EQ(reports.left, (std::vector<long long>{30}));
  // With a full duration of zero there is no share to work out, so the bar is filled at once,
  // before any frame has run.
  EXPECT_FLOAT_EQ(bars[0]->fillAmount, 1.0f);
}

TEST_F(TimeSystemTest, AKeptCountdownGoesOnStoringAfterItsSceneIsGone) {
  LoadTimer({0, 0, 10, true, true}).Active();
  Run(2.05);
  session->Load("Elsewhere",
                [](engine::Scene& scene) { scene.CreateObject("Beat").AddComponent<TimeSystemManager>(); });
  Run(3.5);
  // 10 s less two ticks in its own scene and three in this one leaves 5. The scene needs a
  // heartbeat, since the kept countdown has no clock of its own.
  EXPECT_EQ(StoredTime(), "0001-01-01 00:00:05");
  EXPECT_EQ(Flag(), 1);
  Run(5.0);
  EXPECT_EQ(StoredTime(), "0001-01-01 00:00:00");
  EXPECT_EQ(Flag(), 0);
}

TEST_F(TimeSystemTest, AKeptCountdownComingBackTakesOverFromTheOneLeftBehind) {
  LoadTimer({0, 0, 30, true, true}).Active();
  Run(2.05);
  session->Load("Elsewhere", [](engine::Scene& scene) {
    scene.CreateObject("Save").AddComponent<Core::JSONController>();
    scene.CreateObject("Beat").AddComponent<TimeSystemManager>();
  });
  Run(3.5);
  TimeSystem& back = LoadTimer({0, 0, 30, true, true}, "Timer again");
  // 30 - 2 - 3 = 25: the seconds counted while the scene was away were stored and are picked up
  // here.
  EXPECT_EQ(reports.left, (std::vector<long long>{25}));
  back.ResetSecondTimer();
  Run(3.0);
  // Nothing left behind counts on and overwrites the reset.
  EXPECT_EQ(StoredTime(), "0001-01-01 00:00:00");
  EXPECT_EQ(Flag(), 0);
}

TEST_F(TimeSystemTest, ACountdownThatIsNotKeptLeavesTheHeartbeatWithItsScene) {
  LoadTimer({0, 0, 10}).Active();
  Run(1.05);
  // Taken while the countdown is still subscribed. One subscriber leaves and one arrives with the
  // next scene, so an equal count means the countdown went; had it stayed, the count would be one
  // higher.
  const std::size_t subscribers = TimeSystemManager::Timers().LiveCount();
  session->Load("Elsewhere",
                [](engine::Scene& scene) { scene.CreateObject("Beat").AddComponent<TimeSystemManager>(); });
  // The new beat adds its own placeholder; the countdown is gone.
  EXPECT_EQ(TimeSystemManager::Timers().LiveCount(), subscribers);
  // Ticks on after the countdown is destroyed, when a subscription left behind would still be
  // called.
  Run(3.0);
}

}  // namespace
