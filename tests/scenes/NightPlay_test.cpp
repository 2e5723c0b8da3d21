// Whole nights played headless: a careful player wins and the win is stored, an idle one dies, a continue
// brings the night back.
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frontends/sim/BotPlayer.h"
#include "game/night/KillerManager.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/PlayerOptions.h"
#include "tests/scenes/NightWorld.h"

namespace {

bool Won(NightWorld& night) {
  return night.Look().Shows(present::Screen::Win);
}
bool Killed(NightWorld& night) {
  return night.Look().killer != present::EnemyKind::None;
}

// The longest a night can take: 359 ticks of the slowest clock, plus the random event's three hours back.
constexpr double kWholeNight = 359 * 1.65 + 180 * 1.65 + 60;

TEST(NightPlay, APlayerWhoCountersEveryEnemySurvivesNightOneAndTheWinStoresNightTwo) {
  NightWorld night(11);
  night.Load("Night1");
  BotPlayer::Attach(night.world);
  ASSERT_TRUE(night.AdvanceUntil([&] { return Won(night) || Killed(night); }, kWholeNight, 1.0 / 30));
  const Sight view = night.Look();
  EXPECT_TRUE(view.Shows(present::Screen::Win)) << view.Summary();
  EXPECT_EQ(view.clock, "06 : 00 AM");
  EXPECT_EQ(night.world.log().Count("Game Win"), 1u);
  EXPECT_FALSE(night.Logged("Game Over"));
  EXPECT_EQ(PlayerPrefsSafe::GetInt("currentNight", 1), 2);
  // Varnok came and was driven off by watching him, more than once.
  EXPECT_GE(night.world.log().Count("Look Complete"), 2u);
}

TEST(NightPlay, WinningNightFiveStoresTheGameWonAndKeepsTheStoredNight) {
  NightWorld night(3);
  night.Load("Night5");
  // A fresh save reads as night 1, so the stored night is set by hand. Finding 5 again after the
  // win shows that the last night does not move it on to 6.
  PlayerPrefsSafe::SetInt("currentNight", 5);
  BotPlayer::Settings settings;
  settings.continues = BotPlayer::Continues::Continue;  // a random event may strike anyone
  BotPlayer::Attach(night.world, settings);
  // A kill does not end this wait, unlike in the night one test, because the bot continues after
  // it and the night goes on.
  ASSERT_TRUE(night.AdvanceUntil([&] { return Won(night); }, kWholeNight, 1.0 / 30))
      << night.Look().Summary();
  // The same key is read through both preference classes: as a bool from one and as the number 1
  // from the other.
  EXPECT_TRUE(PlayerPrefsSafeX::GetBool("GameWin", false));
  EXPECT_EQ(PlayerPrefsSafe::GetInt("GameWin", 0), 1);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("currentNight", 1), 5);
  // Every kind of enemy showed up during the night.
  for (const char* line : {"Spawn Quorrin", "Spawn ImportantBrutan"}) EXPECT_TRUE(night.Logged(line)) << line;
}

class IdlePlayer : public testing::TestWithParam<const char*> {};

TEST_P(IdlePlayer, IsKilledLongBeforeMorningWithOneKillScreenUpAndTheClockStopped) {
  NightWorld night(5);
  night.Load(GetParam());
  ASSERT_TRUE(night.AdvanceUntil([&] { return Killed(night); }, 180));
  const Sight killed = night.Look();
  EXPECT_EQ(MarksUp(night.world, present::Screen::Kill), 1) << killed.Summary();
  EXPECT_TRUE(night.Logged("Game Over"));
  night.Advance(30);
  EXPECT_EQ(night.Look().clock, killed.clock) << "the clock stands still behind a kill screen";
  EXPECT_LT(killed.clock, "03 : 00 AM");
}

INSTANTIATE_TEST_SUITE_P(LaterNights, IdlePlayer, testing::Values("Night2", "Night3", "Night4", "Night5"));

struct KillerCase {
  const char* enemy;
  present::EnemyKind killer;
};

class IdleAgainstOneKiller : public testing::TestWithParam<KillerCase> {};

TEST_P(IdleAgainstOneKiller, ShowsThatKillersOwnScreen) {
  NightWorld night(2);
  night.LoadConfig(NightWorld::Alone("Night4", GetParam().enemy));
  ASSERT_TRUE(night.AdvanceUntil([&] { return Killed(night); }, 300));
  const Sight seen = night.Look();
  EXPECT_EQ(seen.screens, ScreenBits(present::Screen::Kill)) << seen.Summary();
  EXPECT_EQ(seen.killer, GetParam().killer);
}

INSTANTIATE_TEST_SUITE_P(Kinds, IdleAgainstOneKiller,
                         testing::Values(KillerCase{"Varnok", present::EnemyKind::Varnok},
                                         KillerCase{"John", present::EnemyKind::John},
                                         KillerCase{"Quorrin", present::EnemyKind::Quorrin},
                                         KillerCase{"Dominik", present::EnemyKind::Dominik}),
                         [](const auto& info) { return std::string(info.param.enemy); });

// Watching counts from a switch: Varnok who lands on the camera being watched (its feed blinks) is not
// found, and a tap on that camera again finds him.
TEST(NightPlay, VarnokWhoLandsOnTheWatchedCameraIsFoundByATapOnItAgain) {
  for (std::uint64_t seed = 1; seed < 100; ++seed) {
    NightWorld night(seed);
    const NightConfig config = NightWorld::Alone("Night2", "Varnok");
    night.LoadConfig(config);
    ASSERT_TRUE(night.actions.Monitor());
    night.Advance(0.5);
    ASSERT_TRUE(night.actions.Camera(1));
    if (!night.AdvanceUntil([&] { return night.Logged("Spawn Varnok on 1"); }, 30)) continue;
    EXPECT_EQ(night.Look().monitor, present::MonitorState::Lag) << "the feed blinks as he lands";
    night.AdvanceUntil([&] { return night.Look().monitor != present::MonitorState::Lag; }, 1);
    ASSERT_TRUE(night.actions.Camera(1));
    EXPECT_TRUE(
        night.AdvanceUntil([&] { return night.Logged("Look Complete"); }, config.Varnok.TimeLook + 0.1));
    EXPECT_FALSE(night.Logged("Game Over"));
    return;
  }
  FAIL() << "no seed brought Varnok onto camera 1";
}

// `words` stand on a widget of the frame a frontend draws now (the random event's announcement).
bool Announces(NightWorld& night, std::string_view words) {
  present::FramePresenter presenter(night.world);
  present::Frame frame;
  presenter.Present(frame);
  return std::any_of(frame.widgets.begin(), frame.widgets.end(),
                     [&](const present::Widget& widget) { return frame.Text(widget.text) == words; });
}

TEST(NightPlay, TheRandomEventThatKillsShowsTheEntityScreen) {
  // Seeds only decide whether and which event comes; look for the first whose event is the kill.
  for (std::uint64_t seed = 1; seed < 200; ++seed) {
    NightWorld night(seed);
    NightConfig config = NightWorld::Alone("Night5", "Varnok", 3000);
    config.godBrutanPresent = true;
    config.PercentChance = 100;
    night.LoadConfig(config);
    night.AdvanceUntil([&] { return night.Look().Shows(present::Screen::RandomEvent); },
                       config.godBrutanActiveAfter + 240 * config.TimeToSecond + 1);
    if (!Announces(night, "Something is coming for you")) continue;
    night.Advance(3.01);
    const Sight seen = night.Look();
    EXPECT_EQ(seen.screens, ScreenBits(present::Screen::Kill)) << seen.Summary();
    EXPECT_EQ(seen.killer, present::EnemyKind::Entity);
    return;
  }
  FAIL() << "no seed drew the killing event";
}

TEST(NightPlay, TheRandomEventWaitsOutTheNightsFirstMinutesAndAnnouncesItselfHeardCaptionedAndLogged) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    NightWorld night(seed);
    night.world.Local<present::PlayerOptions>().captions = true;
    NightConfig config = NightWorld::Alone("Night5", "Varnok", 3000);
    config.godBrutanPresent = true;
    config.PercentChance = 100;
    ASSERT_GE(config.godBrutanActiveAfter, 120) << "the shipped night holds it back two minutes";
    night.LoadConfig(config);
    const auto shown = [&] { return night.Look().Shows(present::Screen::RandomEvent); };
    ASSERT_FALSE(night.AdvanceUntil(shown, config.godBrutanActiveAfter - 0.1, 0.5)) << seed;
    ASSERT_TRUE(night.AdvanceUntil(shown, 240 * config.TimeToSecond + 1, 0.5)) << seed;
    EXPECT_TRUE(night.Logged("Random event announced"));
    EXPECT_TRUE(night.Look().Hears(present::CueKind::EventAnnounce));
    // The frame a frontend draws now captions what is heard.
    present::FramePresenter presenter(night.world);
    present::Frame frame;
    presenter.Present(frame);
    std::vector<std::string> captions;
    for (const present::Caption& caption : frame.captions) captions.emplace_back(frame.Text(caption.text));
    EXPECT_NE(std::find(captions.begin(), captions.end(), "[a voice booms]"), captions.end());
  }
}

TEST(NightPlay, AContinueHidesTheKillScreenRestartsTheClockWhereItStoodAndGivesFiveSafeSeconds) {
  NightWorld night(5);
  night.Load("Night1");
  ASSERT_TRUE(night.AdvanceUntil([&] { return Killed(night); }, 300));
  const std::string stoppedAt = night.Look().clock;
  night.Advance(10);
  ASSERT_TRUE(night.actions.Continue());
  const Sight after = night.Look();
  EXPECT_TRUE(after.killer == present::EnemyKind::None);
  EXPECT_TRUE(night.Logged("Game UnOver"));
  // The first tick after a continue comes at once: one minute on from where the clock stood.
  const int minutes = std::stoi(stoppedAt.substr(0, 2)) * 60 + std::stoi(stoppedAt.substr(5, 2)) + 1;
  EXPECT_EQ(after.clock, fmt::format("{:02} : {:02} AM", minutes / 60, minutes % 60));

  KillerManager* killer = KillerManager::singleton().Get();
  ASSERT_NE(killer, nullptr);
  night.Advance(4.9);
  killer->Kill(Enemies::Enemy::John);
  EXPECT_TRUE(night.Look().killer == present::EnemyKind::None) << "kills are ignored for five seconds";
  night.Advance(0.2);
  killer->Kill(Enemies::Enemy::John);
  EXPECT_EQ(night.Look().killer, present::EnemyKind::John);
}

// Everything the night logs from the continue on, with its time since the continue.
std::vector<std::string> NightAfterAContinue(double readingSeconds) {
  NightWorld night(5);
  night.Load("Night2");
  EXPECT_TRUE(night.AdvanceUntil([&] { return Killed(night); }, 300));
  night.Advance(readingSeconds);
  const double continuedAt = night.Now();
  EXPECT_TRUE(night.actions.Continue());
  night.Advance(60);
  std::vector<std::string> lines;
  for (const engine::LogLine& line : night.world.log().Lines()) {
    const double since = engine::ToSeconds(line.realTime) - continuedAt;
    if (since >= 0) lines.push_back(fmt::format("{:.3f} {}", since, line.text));
  }
  lines.push_back(night.Look().clock);
  return lines;
}

// However long the kill screen is read, the night waits under it: the clock, the enemies' countdowns,
// spawns and moves, the random event. The continue finds it as it was at the kill.
TEST(NightPlay, AKillScreenHoldsTheNightSoAContinueAfterFiveSecondsOrFiveMinutesLeadsToTheSameNight) {
  const std::vector<std::string> soon = NightAfterAContinue(5);
  EXPECT_GT(soon.size(), 5u) << "the night went on after the continue";
  EXPECT_EQ(NightAfterAContinue(300), soon);
}

}  // namespace
