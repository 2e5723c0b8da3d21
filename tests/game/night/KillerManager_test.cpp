// Kill, continue and safe mode, win and its stored progress, and the camera lag.
#include "game/night/KillerManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/enemies/Enemy.h"
#include "game/menu/PlayNight.h"
#include "game/night/MonitorTurn.h"
#include "game/night/NightTime.h"
#include "game/night/StaticReset.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"
#include "tests/game/night/NightSceneFixture.h"

namespace {

using Kind = Enemies::Enemy;

// Plays out the ways a night can turn: a kill, the continue after it, the win, and the short
// camera lag at the monitor. The fixture builds a clock, a row of hidden kill panels, a win panel,
// the monitor picture and three sounds, and hands them to the manager, whose methods the tests
// then call. A kill stops the clock and holds game time; UnKill releases both and opens five
// seconds in which further kills are refused. The panel flag decides what is accepted next, so the
// order of calls matters. The night number, the monitor flag and the spawn flag are static, so
// tests that depend on the night or the monitor set them first.
engine::AudioSource& Sound(engine::GameObject& object, const char* name) {
  return object.CreateChild(name).AddComponent<engine::AudioSource>(
      engine::AudioClip::Make(name, engine::Seconds(60)));
}

class KillerManagerTest : public nighttest::NightSceneFixture {
 protected:
  void SetUp() override { LoadNight(5); }

  // Loading again replaces the scene and points text, clock and manager at the new objects, so
  // pointers taken from them earlier must not be kept. A panel count below five leaves some
  // killers without a screen.
  void LoadNight(int panels) {
    Load([this, panels](engine::Scene& scene) {
      engine::GameObject& clockObject = scene.CreateObject("Clock");
      text = &clockObject.AddComponent<engine::Text>();
      clock = &clockObject.AddComponent<NightTime>();
      // One second per game minute, with the first tick at the start: after 2.5 seconds the ticks
      // at 0, 1 and 2 have made the face 00 : 03 AM.
      clock->TimeToSecond = 1;
      clock->TimeText = text;

      engine::GameObject& managerObject = scene.CreateObject("Killer");
      manager = &managerObject.AddComponent<KillerManager>();
      for (int i = 0; i < panels; ++i) {
        engine::GameObject& panel = scene.CreateObject("Kill panel " + std::to_string(i));
        panel.SetActive(false);
        manager->PanelKill.push_back(&panel);
      }
      manager->PanelWin = &scene.CreateObject("Win panel");
      manager->PanelWin->SetActive(false);
      manager->ScreenBackGround = &scene.CreateObject("Monitor picture");
      manager->LagCameraSound = &Sound(managerObject, "lag");
      manager->WinSound = &Sound(managerObject, "win");
      // Starts silent so that the win's fade up to 1 can be seen.
      manager->WinSound->volume = 0;
      manager->BackGroundSound = &Sound(managerObject, "ambience");
    });
  }

  std::vector<bool> PanelsShown() const {
    std::vector<bool> shown;
    for (engine::GameObject* panel : manager->PanelKill) shown.push_back(panel->activeSelf());
    return shown;
  }

  engine::Text* text = nullptr;
  NightTime* clock = nullptr;
  KillerManager* manager = nullptr;
};

TEST_F(KillerManagerTest, StartFillsTheSlotAndListensForTheEndOfTheNight) {
  EXPECT_EQ(KillerManager::singleton().Get(), manager);
  // This listener is what turns the clock reaching six into a win.
  EXPECT_FALSE(NightTime::onTimeEnd().Empty());
}

TEST_F(KillerManagerTest, EachKindShowsItsOwnKillScreenInScreenOrder) {
  struct Case {
    Kind kind;
    int panel;
  };
  const std::vector<Case> cases = {
      {Kind::Varnok, 0}, {Kind::John, 1}, {Kind::Quorrin, 2}, {Kind::Dominik, 3}, {Kind::Entity, 4}};
  for (const Case& c : cases) {
    // A fresh scene for each kind, because a kill is ignored while another kill screen is up.
    LoadNight(5);
    manager->Kill(c.kind);
    std::vector<bool> expected(5, false);
    expected[static_cast<std::size_t>(c.panel)] = true;
    EXPECT_EQ(PanelsShown(), expected) << "kind " << static_cast<int>(c.kind);
    EXPECT_EQ(KillerManager::KillPanelIndex(c.kind), c.panel);
  }
}

TEST_F(KillerManagerTest, KillShowsTheScreenStopsTheClockAndLogsGameOver) {
  Run(2.5);
  manager->Kill(Kind::John);
  EXPECT_TRUE(manager->gamePanelActive);
  EXPECT_TRUE(manager->PanelKill[1]->activeSelf());
  EXPECT_TRUE(Logged("Game Over"));
  const std::string stoppedAt = text->text;
  // Ten seconds would be ten more ticks if the clock were still running.
  Run(10);
  EXPECT_EQ(text->text, stoppedAt);
}

TEST_F(KillerManagerTest, UnKillHidesTheScreenAndRestartsTheClockWithTheTimeKept) {
  Run(2.5);  // 00 : 03 AM
  manager->Kill(Kind::John);
  Run(10);
  manager->UnKill();
  EXPECT_FALSE(manager->PanelKill[1]->activeSelf());
  EXPECT_FALSE(manager->gamePanelActive);
  // The ten seconds under the screen add nothing; the restart ticks at once, which takes 00 : 03
  // to 00 : 04.
  EXPECT_EQ(text->text, "00 : 04 AM");
  EXPECT_TRUE(Logged("Game UnOver"));
}

// The night's game time stands still under a kill screen; the continue, or leaving the night from the
// kill screen (the hub's reset), lets it run again.
TEST_F(KillerManagerTest, AKillHoldsTheGameTimeUntilTheContinueOrTheReset) {
  for (bool viaReset : {false, true}) {
    SCOPED_TRACE(viaReset);
    LoadNight(5);
    Run(1);
    const double killedAt = Now();
    manager->Kill(Kind::John);
    Run(10);
    // Run measures real time and Now reads game time, so ten seconds of frames leave Now where it
    // was.
    EXPECT_EQ(Now(), killedAt);
    EXPECT_EQ(world.TimeScale(), 0);
    if (viaReset) {
      StaticReset::Reset();
    } else {
      manager->UnKill();
    }
    EXPECT_EQ(world.TimeScale(), 1);
    Run(1);
    // Game time goes on from the moment of the kill; the ten held seconds are not made up
    // afterwards.
    EXPECT_NEAR(Now(), killedAt + 1, 1e-9);
  }
}

TEST_F(KillerManagerTest, AKillWithinFiveSecondsOfAContinueIsIgnored) {
  manager->Kill(Kind::Varnok);
  manager->UnKill();
  // The safe mode counts from the continue: 4.9 seconds is still inside it, and the next 0.2
  // brings it to 5.1, just outside.
  Run(4.9);
  manager->Kill(Kind::Dominik);
  EXPECT_FALSE(manager->gamePanelActive);
  EXPECT_FALSE(manager->PanelKill[3]->activeSelf());
  // The one entry comes from the first kill; a refused kill writes no log line either.
  EXPECT_EQ(LogCount("Game Over"), 1u);
  Run(0.2);
  manager->Kill(Kind::Dominik);
  EXPECT_TRUE(manager->gamePanelActive);
  EXPECT_TRUE(manager->PanelKill[3]->activeSelf());
  EXPECT_EQ(LogCount("Game Over"), 2u);
}

TEST_F(KillerManagerTest, ASecondKillWhileAScreenIsUpIsIgnored) {
  manager->Kill(Kind::Varnok);
  manager->Kill(Kind::Entity);
  EXPECT_FALSE(manager->PanelKill[4]->activeSelf());
  EXPECT_EQ(LogCount("Game Over"), 1u);
}

// What a tool following the night learns: each kill with its killer and the clock's face, each continue
// and the win, and nothing for what the manager refuses.
TEST_F(KillerManagerTest, RaisesATypedEventForEachKillContinueAndWinItActsOn) {
  std::vector<NightEvent> events;
  KillerManager::Events().Add(engine::Callback<const NightEvent&>::Shared(
      [&events](const NightEvent& event) { events.push_back(event); }));
  Run(2.5);  // 00 : 03 AM
  manager->Kill(Kind::John);
  manager->Kill(Kind::Varnok);  // refused: a screen is up
  Run(3);
  manager->UnKill();
  manager->Kill(Kind::Dominik);  // refused: the safe mode
  manager->UnKill();             // refused: no kill screen up
  manager->Win();
  manager->Win();  // refused: the win screen is up
  // Six calls were made after the first kill and only two of them were acted on, so with that kill
  // there are three events.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, NightEvent::Kind::Kill);
  EXPECT_EQ(events[0].killer, Kind::John);
  EXPECT_EQ(NightTime::Face(events[0].clock), "00 : 03 AM");
  EXPECT_EQ(events[1].kind, NightEvent::Kind::Continue);
  EXPECT_EQ(events[2].kind, NightEvent::Kind::Win);
  EXPECT_EQ(NightTime::Face(events[2].clock), "00 : 04 AM") << "the continue's first tick comes at once";
}

TEST_F(KillerManagerTest, AnEventCarriesTheClockAsItsFaceShowsItNotAJumpNotYetShown) {
  std::vector<NightEvent> events;
  KillerManager::Events().Add(engine::Callback<const NightEvent&>::Shared(
      [&events](const NightEvent& event) { events.push_back(event); }));
  Run(2.5);  // 00 : 03 AM
  // The clock's time now reads 02 : 03 while the text still shows 00 : 03, since the face changes
  // only with a tick. The event must carry the shown time, hence hour 0.
  clock->_time = clock->_time.AddHours(2);  // the random event moves the clock between two ticks
  manager->Kill(Kind::Entity);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(NightTime::Face(events[0].clock), text->text);
  EXPECT_EQ(events[0].clock.Hour(), 0);
}

TEST_F(KillerManagerTest, UnKillWithNoKillScreenUpDoesNothing) {
  manager->UnKill();
  EXPECT_FALSE(Logged("Game UnOver"));
  Run(1.5);
  // Ticks at 0 and 1 give 00 : 02. Had UnKill started the clock again, its immediate tick and a
  // second series would have brought it to 00 : 04.
  EXPECT_EQ(text->text, "00 : 02 AM");  // one series of ticks, not two
  // The win raises the same panel flag as a kill, so UnKill must tell the two apart and leave the
  // win screen up.
  manager->Win();
  manager->UnKill();
  EXPECT_TRUE(manager->gamePanelActive);
  EXPECT_FALSE(Logged("Game UnOver"));
}

TEST_F(KillerManagerTest, AKillOutsideTheShortPanelListShowsNothingAndDoesNotFail) {
  LoadNight(2);
  // Entity's panel index is 4 and the list holds two. The kill still counts and is logged, but
  // there is no panel to show, and none to hide on the continue.
  manager->Kill(Kind::Entity);
  EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false}));
  EXPECT_TRUE(Logged("Game Over"));
  manager->UnKill();
  EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false}));
}

TEST_F(KillerManagerTest, WinStoresTheNextNightOrTheGameWin) {
  struct Case {
    int night;
    int storedNight;
    bool gameWin;
  };
  // Winning nights 1, 3 and 4 stores the following night. Night 5 is the last: the stored night
  // stays 5 and GameWin is set instead.
  for (const Case c : {Case{1, 2, false}, Case{3, 4, false}, Case{4, 5, false}, Case{5, 5, false}}) {
    LoadNight(5);
    PlayerPrefsSafe::SetInt("currentNight", c.night);
    // Removes a value left by an earlier pass or run, so the reads below see only what this win
    // stored.
    PlayerPrefsSafe::DeleteKey("GameWin");
    PlayNight::_SceneNumber() = c.night;
    manager->Win();
    EXPECT_EQ(PlayerPrefsSafe::GetInt("currentNight", 1), c.storedNight) << "night " << c.night;
    EXPECT_EQ(PlayerPrefsSafeX::GetBool("GameWin", false), c.night == 5) << "night " << c.night;
    // The same key read as a number: the flag is stored as 1, and for the other nights the key is
    // absent and the default 0 comes back.
    EXPECT_EQ(PlayerPrefsSafe::GetInt("GameWin", 0), c.night == 5 ? 1 : 0) << "night " << c.night;
  }
}

TEST_F(KillerManagerTest, WinShowsTheWinScreenStopsSpawningAndFadesTheMusic) {
  PlayNight::_SceneNumber() = 2;
  manager->Win();
  EXPECT_TRUE(manager->gamePanelActive);
  EXPECT_TRUE(manager->PanelWin->activeSelf());
  EXPECT_FALSE(Enemy::ActivateSpawn());
  EXPECT_TRUE(Logged("Game Win"));
  // Just over a second, enough for both fades to reach their end values.
  Run(1.1);
  EXPECT_FLOAT_EQ(manager->BackGroundSound->volume, 0);
  EXPECT_FLOAT_EQ(manager->WinSound->volume, 1);
}

TEST_F(KillerManagerTest, WinWhileAKillScreenIsUpDoesNothing) {
  PlayNight::_SceneNumber() = 2;
  manager->Kill(Kind::Quorrin);
  manager->Win();
  EXPECT_FALSE(manager->PanelWin->activeSelf());
  // The refused win must not switch spawning off either, since the night can still go on after a
  // continue.
  EXPECT_TRUE(Enemy::ActivateSpawn());
  EXPECT_FALSE(Logged("Game Win"));
}

TEST_F(KillerManagerTest, WinDuringTheSafeModeWins) {
  PlayNight::_SceneNumber() = 2;
  manager->Kill(Kind::Quorrin);
  manager->UnKill();
  Run(1);
  // One second into the five of the safe mode, which refuses kills but not a win.
  manager->Win();
  EXPECT_TRUE(manager->PanelWin->activeSelf());
  EXPECT_EQ(LogCount("Game Win"), 1u);
  // Refused, because the win screen is up by now.
  manager->Win();
  EXPECT_EQ(LogCount("Game Win"), 1u);
}

TEST_F(KillerManagerTest, TheClockReachingSixWinsTheNight) {
  PlayNight::_SceneNumber() = 1;
  // Tick n comes at second n - 1, so 358.5 seconds hold 359 ticks, which is 05 : 59. The 360th
  // tick, at second 359, ends the night. Half-second frames keep the long run short.
  Run(358.5, 0.5);
  EXPECT_FALSE(Logged("Game Win"));
  Run(1, 0.5);
  EXPECT_EQ(text->text, "06 : 00 AM");
  EXPECT_EQ(LogCount("Game Win"), 1u);
  EXPECT_TRUE(manager->PanelWin->activeSelf());
}

TEST_F(KillerManagerTest, ResetClearsTheSlotAndAllowsSpawningAgainAfterAWonNight) {
  PlayNight::_SceneNumber() = 1;
  manager->Win();
  // Makes sure the win really switched spawning off; otherwise the check after the reset would
  // prove nothing. The flag is static and would carry over into the next night.
  ASSERT_FALSE(Enemy::ActivateSpawn());
  StaticReset::Reset();
  EXPECT_EQ(KillerManager::singleton().Get(), nullptr);
  EXPECT_TRUE(Enemy::ActivateSpawn());
}

TEST_F(KillerManagerTest, LagAtTheMonitorBlanksThePictureThenRunsTheAction) {
  MonitorTurn::MonitorActive() = true;
  int actions = 0;
  manager->LagCamera(0.5f, engine::Callback<>::Shared([&] { ++actions; }));
  EXPECT_FALSE(manager->ScreenBackGround->activeSelf());
  EXPECT_TRUE(manager->LagCameraSound->isPlaying());
  EXPECT_EQ(actions, 0);
  // Still short of the half second; the next 0.1 takes it to 0.55, past the end of the lag.
  Run(0.45);
  EXPECT_EQ(actions, 0);
  EXPECT_FALSE(manager->ScreenBackGround->activeSelf());
  Run(0.1);
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(manager->ScreenBackGround->activeSelf());
}

TEST_F(KillerManagerTest, LagAwayFromTheMonitorRunsTheActionAtOnceAndShowsNothing) {
  MonitorTurn::MonitorActive() = false;
  int actions = 0;
  manager->LagCamera(0.5f, engine::Callback<>::Shared([&] { ++actions; }));
  // No frame has been advanced: away from the monitor the action runs inside the call itself,
  // without waiting out the delay.
  EXPECT_EQ(actions, 1);
  EXPECT_TRUE(manager->ScreenBackGround->activeSelf());
  EXPECT_FALSE(manager->LagCameraSound->isPlaying());
}

TEST_F(KillerManagerTest, LagWithNoActionOnlyBlanksThePicture) {
  MonitorTurn::MonitorActive() = true;
  // The action is optional; the picture must come back without one.
  manager->LagCamera(0.3f);
  EXPECT_FALSE(manager->ScreenBackGround->activeSelf());
  Run(0.35);
  EXPECT_TRUE(manager->ScreenBackGround->activeSelf());
}

TEST_F(KillerManagerTest, TurningAwayDuringALagDoesNotCutItShort) {
  MonitorTurn::MonitorActive() = true;
  manager->LagCamera(0.5f);
  // The monitor flag is read when the lag begins, not while it runs: at 0.3 seconds the picture is
  // still off, and at 0.6 it is back.
  MonitorTurn::MonitorActive() = false;
  Run(0.3);
  EXPECT_FALSE(manager->ScreenBackGround->activeSelf());
  Run(0.3);
  EXPECT_TRUE(manager->ScreenBackGround->activeSelf());
}

TEST_F(KillerManagerTest, OverlappingLagsBringThePictureBackWhenTheFirstEnds) {
  MonitorTurn::MonitorActive() = true;
  manager->LagCamera(0.5f);
  Run(0.2);
  manager->LagCamera(0.5f);
  // The first lag ends at 0.5 and the second at 0.7. At 0.55 the first has already switched the
  // picture on, since lags are not counted or joined.
  Run(0.35);
  EXPECT_TRUE(manager->ScreenBackGround->activeSelf());
}

TEST_F(KillerManagerTest, ALagActionOfAnObjectDestroyedMeanwhileIsSkipped) {
  MonitorTurn::MonitorActive() = true;
  engine::GameObject& leaver = manager->scene().CreateObject("Leaver");
  int actions = 0;
  // The callback is tied to the leaver, which is gone before the half second is up. Only the
  // action is dropped; the picture still returns.
  manager->LagCamera(0.5f, engine::Callback<>::Weak(&leaver, [&] { ++actions; }));
  engine::Destroy(leaver);
  Run(0.6);
  EXPECT_EQ(actions, 0);
  EXPECT_TRUE(manager->ScreenBackGround->activeSelf());
}

}  // namespace
