// The one-second heartbeats, the last-save stamp and the offline time taken from it.
#include "game/timers/TimeSystemManager.h"

#include <gtest/gtest.h>

#include "engine/services/WallClock.h"
#include "game/save/JSONController.h"
#include "game/save/JsonSafe.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/timers/SecondsTimers.h"
#include "tests/game/menu/MenuWorld.h"

namespace {

using engine::Callback;
using engine::DateTime;

// Drives the one-second heartbeats in simulated game time while the wall clock returns a fixed
// `now` and counts its reads. A test loads a scene with managers, subscribes to the static
// Timers() list and advances with menu.Run, so ticks follow game time and stamps follow `now`. The
// list outlives a scene change, and a later manager ticks the same subscribers. The offline tests
// write the stamp by hand and call GetOfflineTime themselves.
class HeartbeatTest : public menutest::MenuTest {
 protected:
  void SetUp() override {
    world.wallClock().SetSource(
        [this] {
          ++clockReads;
          return now;
        },
        engine::Duration{0});
  }

  // The world saves once more as it closes, after this fixture's own fields are gone.
  void TearDown() override { world.wallClock().UseSystemClock(); }

  // A scene with a save controller and `managers` heartbeats.
  void LoadBeat(const std::string& name = "Beat", int managers = 1) {
    menu.Load(name, [managers](engine::Scene& scene) {
      scene.CreateObject("Save").AddComponent<Core::JSONController>();
      for (int i = 0; i < managers; ++i) scene.CreateObject("Beat").AddComponent<TimeSystemManager>();
    });
  }

  bool HasStamp() const {
    // The store is keyed by hash, so the name has to go through StringHash before the lookup.
    return Core::JsonSafe::HasKey(PlayerPrefsSafe::StringHash("LastSessionTimeSystem"));
  }

  DateTime now = DateTime::FromCivil(2026, 3, 1, 12, 0, 0);
  int clockReads = 0;
};

TEST_F(HeartbeatTest, TicksItsSubscribersOnceASecondOfGameTime) {
  LoadBeat();
  int ticks = 0;
  TimeSystemManager::Timers().Add(Callback<>::Shared([&] { ++ticks; }));
  // The two runs stop just short of and just past the first second. The third reaches 10.01 s in
  // coarse 0.25 s frames and must still give ten ticks in all.
  menu.Run(0.99);
  EXPECT_EQ(ticks, 0);
  menu.Run(0.02);
  EXPECT_EQ(ticks, 1);
  menu.Run(9.0, 0.25);
  EXPECT_EQ(ticks, 10);
}

TEST_F(HeartbeatTest, ASubscriberThatRemovesItselfIsNotTickedAgainButTheOthersAre) {
  LoadBeat();
  int self = 0;
  int other = 0;
  // Declared before it is assigned because the lambda captures it by reference to remove itself.
  // The removal happens during a tick, so the list must cope with changing while it is walked.
  Callback<> once;
  once = Callback<>::Shared([&] {
    ++self;
    TimeSystemManager::Timers().Remove(once);
  });
  TimeSystemManager::Timers().Add(once);
  TimeSystemManager::Timers().Add(Callback<>::Shared([&] { ++other; }));
  menu.Run(3.5);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(other, 3);
}

TEST_F(HeartbeatTest, TwoActiveManagersTickEverySubscriberTwiceASecond) {
  LoadBeat("Beat", 2);
  int ticks = 0;
  TimeSystemManager::Timers().Add(Callback<>::Shared([&] { ++ticks; }));
  menu.Run(3.5);
  // Three whole seconds fit into 3.5 s, and each of the two managers ticks in each of them: 3 x 2
  // = 6.
  EXPECT_EQ(ticks, 6);
}

TEST_F(HeartbeatTest, NothingIsTickedWithoutAManagerOrWhileTheGameIsFrozen) {
  int ticks = 0;
  TimeSystemManager::Timers().Add(Callback<>::Shared([&] { ++ticks; }));
  menu.Load("Empty", [](engine::Scene& scene) { scene.CreateObject("Nothing"); });
  menu.Run(5);
  EXPECT_EQ(ticks, 0);
  LoadBeat();
  world.SetTimeScale(0);
  menu.Run(5);
  EXPECT_EQ(ticks, 0);
  world.SetTimeScale(1);
  // Only one tick comes after the thaw: the five frozen seconds are not made up for.
  menu.Run(1.01);
  EXPECT_EQ(ticks, 1);
}

TEST_F(HeartbeatTest, TheSubscribersOfAnEarlierSceneGoOnWithTheNextScenesManager) {
  LoadBeat("First");
  int ticks = 0;
  TimeSystemManager::Timers().Add(Callback<>::Shared([&] { ++ticks; }));
  menu.Run(2.5);
  LoadBeat("Second");
  menu.Run(2.0);
  // Two ticks come from the first scene and two from the second. A list emptied with its scene
  // would leave the count at 2.
  EXPECT_EQ(ticks, 4);
}

TEST_F(HeartbeatTest, ASaveBeforeAnyManagerStartedStoresNoStamp) {
  menu.Load("Plain",
            [](engine::Scene& scene) { scene.CreateObject("Save").AddComponent<Core::JSONController>(); });
  // With no manager started, nothing has hooked the stamp into saving, so the save itself works
  // but writes no such key.
  Core::JSONController::singleton()->Save_JSON();
  EXPECT_FALSE(HasStamp());
}

TEST_F(HeartbeatTest, EverySaveStampsTheUniversalTime) {
  LoadBeat();
  Core::JSONController::singleton()->Save_JSON();
  ASSERT_TRUE(HasStamp());
  EXPECT_EQ(PlayerPrefsSafe::GetString("LastSessionTimeSystem"), "2026-03-01 12:00:00");
}

TEST_F(HeartbeatTest, AfterThreeManagerStartsOneSaveStampsOnce) {
  LoadBeat("A");
  LoadBeat("B");
  LoadBeat("C");
  // Zeroed after the loads so that only the reads of this one save count. A save hook added again
  // by each manager start would give 3 instead of 1.
  clockReads = 0;
  Core::JSONController::singleton()->Save_JSON();
  EXPECT_EQ(clockReads, 1);
  EXPECT_EQ(PlayerPrefsSafe::GetString("LastSessionTimeSystem"), "2026-03-01 12:00:00");
}

TEST_F(HeartbeatTest, SecondsTimersTicksItsOwnListOnly) {
  menu.Load("Seconds",
            [](engine::Scene& scene) { scene.CreateObject("Beat").AddComponent<SecondsTimers>(); });
  int own = 0;
  int countdowns = 0;
  SecondsTimers::Timers().Add(Callback<>::Shared([&] { ++own; }));
  TimeSystemManager::Timers().Add(Callback<>::Shared([&] { ++countdowns; }));
  // Both lists have a subscriber, but the scene holds only a SecondsTimers, so 2.5 s give two
  // ticks on its list and none on the other.
  menu.Run(2.5);
  EXPECT_EQ(own, 2);
  EXPECT_EQ(countdowns, 0);
}

TEST_F(HeartbeatTest, OfflineTimeIsTheTimeSinceTheStampedSave) {
  // The clock stands at 12:00:00, 30 s after this stamp.
  PlayerPrefsSafe::SetString("LastSessionTimeSystem", "2026-03-01 11:59:30");
  TimeSystemManager::GetOfflineTime();
  EXPECT_EQ(TimeSystemManager::offline_time(), engine::Seconds(30));
}

TEST_F(HeartbeatTest, OfflineTimeStaysAsItIsWithoutAStampOrWithABrokenOne) {
  // Starting from 5 s rather than zero tells a value left alone from one that was reset.
  TimeSystemManager::offline_time() = engine::Seconds(5);
  TimeSystemManager::GetOfflineTime();
  EXPECT_EQ(TimeSystemManager::offline_time(), engine::Seconds(5));
  PlayerPrefsSafe::SetString("LastSessionTimeSystem", "yesterday");
  TimeSystemManager::GetOfflineTime();
  EXPECT_EQ(TimeSystemManager::offline_time(), engine::Seconds(5));
  EXPECT_TRUE(
      menu.Logged("TimeSystemManager: the last-save time \"yesterday\" is not a date-time; no offline time"));
}

TEST_F(HeartbeatTest, AStampInTheFutureCountsAsNoTimeClosed) {
  // The stamp lies 24 hours after `now`; a plain subtraction would give minus one day, which must
  // become zero.
  PlayerPrefsSafe::SetString("LastSessionTimeSystem", "2026-03-02 12:00:00");
  TimeSystemManager::GetOfflineTime();
  EXPECT_EQ(TimeSystemManager::offline_time(), engine::Duration{0});
  EXPECT_TRUE(menu.Logged("TimeSystemManager: the last save lies in the future; no offline time"));
}

}  // namespace
