// The player's pace: the waits from a cue the frame shows to the control that answers it, and their median
// kept in the save.
#include <gtest/gtest.h>

#include "game/save/PlayerPrefsSafe.h"
#include "scenes/PlayerPace.h"
#include "tests/scenes/GameWorld.h"

namespace {

using present::EnemyKind;

// Place 0 stands for the office and another number for the feed with that number, which is how the
// two frame builders below use it.
present::Figure At(EnemyKind kind, int place) {
  present::Figure figure;
  figure.kind = kind;
  figure.place = place;
  return figure;
}

// The monitor's part of the frame keeps its defaults, and an empty list gives an office with
// nobody in it.
present::Frame Office(std::initializer_list<EnemyKind> standing) {
  present::Frame frame;
  for (EnemyKind kind : standing) frame.figures.push_back(At(kind, 0));
  return frame;
}

// Varnok is placed on the very feed being watched, so `varnok` decides whether he is in the
// picture. With another `state`, a frame can show a dropout while keeping its feed number.
present::Frame Feed(int feed, bool varnok, present::MonitorState state = present::MonitorState::Feed) {
  present::Frame frame;
  frame.monitor.state = state;
  frame.monitor.feed = feed;
  if (varnok) frame.figures.push_back(At(EnemyKind::Varnok, feed));
  return frame;
}

// What the player is shown at `at` seconds of the world's clock.
struct Look {
  // This is a point on the clock and not a wait, so the looks of a case must come in rising order,
  // with the press after them.
  double at;
  present::Frame frame;
  bool atMonitor = false;
};

// The looks, then one press: the reaction it completes, if any.
struct PaceCase {
  const char* name;
  std::vector<Look> looks;
  const char* action;
  int index;
  double pressedAt;
  // Empty where the press must not count as an answer to anything.
  std::optional<double> reaction;
};

class Pace : public testing::TestWithParam<PaceCase> {};

TEST_P(Pace, TimesTheAnswerFromTheFirstFrameThatShowsTheCue) {
  const PaceCase& c = GetParam();
  engine::World world;
  PaceMeter meter;
  // The looks come on the world's own clock, frame by frame.
  for (const Look& look : c.looks) {
    // Advances by the difference to the clock's present time: looks at 1 and 1.5 move the world by
    // one second and then by half a second.
    world.Advance(engine::Seconds(look.at) - world.GameTime());
    meter.Saw(look.frame, look.atMonitor, engine::ToSeconds(world.GameTime()));
  }
  world.Advance(engine::Seconds(c.pressedAt) - world.GameTime());
  const auto reaction = meter.Used(c.action, c.index, engine::ToSeconds(world.GameTime()));
  // Asserted first, so that the expected value is read below only when there is one.
  ASSERT_EQ(reaction.has_value(), c.reaction.has_value());
  if (reaction) {
    EXPECT_NEAR(*reaction, *c.reaction, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cues, Pace,
    testing::Values(
        PaceCase{"DominikInTheOfficeToTheCall", {{1, Office({})}, {1.5, Office({EnemyKind::Dominik})},
                                                 {2, Office({EnemyKind::Dominik})}}, "call", 0, 2.25, 0.75},
        PaceCase{"JohnToTheDogAmongOthers",
                 {{1, Office({EnemyKind::Quorrin})}, {2, Office({EnemyKind::Quorrin, EnemyKind::John})}},
                 "dog", 0, 2.5, 0.5},
        PaceCase{"QuorrinToTheBuy", {{3, Office({EnemyKind::Quorrin})}}, "buy", 0, 3.4, 0.4},
        // Seen, then the player turned to the monitor: still waiting for his answer.
        PaceCase{"AVisitorSeenBeforeATurnToTheMonitor",
                 {{1, Office({EnemyKind::Dominik})}, {1.5, Feed(2, false), true}}, "call", 0, 2, 1.0},
        PaceCase{"AVisitorNeverSeenIsNoCue", {{1, Feed(2, false), true}}, "call", 0, 2, std::nullopt},
        PaceCase{"AVisitorGoneBeforeThePress", {{1, Office({EnemyKind::John})}, {1.5, Office({})}}, "dog", 0, 2,
                 std::nullopt},
        PaceCase{"TheWrongDevice", {{1, Office({EnemyKind::John})}}, "call", 0, 1.5, std::nullopt},
        PaceCase{"AWaitTooLongIsNoPace", {{1, Office({EnemyKind::Dominik})}}, "call", 0, 7, std::nullopt},
        PaceCase{"VarnokWalksOntoTheWatchedFeedToItsTap",
                 {{1, Feed(3, false), true}, {1.2, Feed(3, false, present::MonitorState::Lag), true},
                  {1.3, Feed(3, true), true}},
                 "camera", 3, 1.9, 0.6},
        PaceCase{"VarnokFoundByChoosingHisCameraIsNoCue",
                 {{1, Feed(2, false), true}, {1.5, Feed(3, true), true}}, "camera", 3, 2, std::nullopt},
        PaceCase{"AnotherCameraIsNoAnswerToVarnok", {{1, Feed(3, false), true}, {1.5, Feed(3, true), true}},
                 "camera", 4, 2, std::nullopt}),
    [](const testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });

TEST(KeptPace, IsTheMedianOfTheLastReactionsAndReadsBackFromTheSave) {
  engine::World world;
  // A save without any reaction gives no value, which a caller can tell from a pace of zero.
  EXPECT_FALSE(KeptPace::Read(world));
  for (double seconds : {0.6, 4.8, 0.5, 0.7}) KeptPace::Add(world, seconds);
  // Sorted, the four are 0.5, 0.6, 0.7 and 4.8, and the median is the middle of 0.6 and 0.7. The
  // one slow answer hardly matters, while a mean would give 1.65.
  EXPECT_NEAR(*KeptPace::Read(world), 0.65, 1e-6);
  // Only the last ones count: a player who got quicker is measured quicker.
  for (int i = 0; i < KeptPace::kKept; ++i) KeptPace::Add(world, 0.4);
  // As many reactions as are kept have been added, so none of the first four is left to weigh in.
  EXPECT_NEAR(*KeptPace::Read(world), 0.4, 1e-6);
}

struct OddSave {
  const char* name;
  // Runs inside `EditSave`, before the game under test opens that folder.
  std::function<void()> edit;
  const char* logged;
};

class OddPace : public testing::TestWithParam<OddSave> {};

TEST_P(OddPace, IsLoggedAndLeavesTheQuickDefault) {
  const auto dir = GameWorld::FreshDataDir();
  GameWorld::EditSave(dir, GetParam().edit);
  GameWorld game(dir);
  EXPECT_FALSE(KeptPace::Read(game.world));
  KeptPace::Add(game.world, 0.9);
  // The log is checked after both a read and an add, so the test does not fix which of the two
  // reports the bad save.
  EXPECT_TRUE(game.Logged(GetParam().logged));
  // A spoilt save must not block later measuring: the first new reaction reads back as the pace.
  EXPECT_NEAR(*KeptPace::Read(game.world), 0.9, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    HandEdited, OddPace,
    testing::Values(
        OddSave{"Negative",
                [] {
                  // Both preferences are spoilt, the pace and the samples behind it, so neither
                  // can stand in for the other.
                  PlayerPrefsSafe::SetFloat(KeptPace::kPreference, -3);
                  PlayerPrefsSafe::SetString(KeptPace::kSamplesPreference, "x");
                },
                "cannot be read"},
        OddSave{"AMinute",
                [] {
                  // These are well-formed numbers, so here it is their size that must be refused:
                  // a pace of 60 seconds.
                  PlayerPrefsSafe::SetFloat(KeptPace::kPreference, 60);
                  PlayerPrefsSafe::SetString(KeptPace::kSamplesPreference, "600,60000");
                },
                "not one a night measures"}),
    [](const testing::TestParamInfo<OddSave>& info) { return std::string(info.param.name); });

}  // namespace
