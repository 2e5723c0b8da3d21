// Captions: the sounds that matter get a short text while the option is on, the same sound refreshes
// its caption, only the newest few stay, and each fades out at its end.
#include "scenes/present/CaptionBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/WorldLocal.h"
#include "scenes/present/PlayerOptions.h"
#include "tests/scenes/present/NightFixture.h"

namespace {

using present::CaptionBoard;
using present::CueEvent;
using present::CueKind;
using present::Frame;

class CaptionBoardTest : public ::testing::Test {
 protected:
  // The captions on screen at `now` after the sounds of `kinds` started.
  std::vector<std::string> Heard(std::vector<CueKind> kinds, double now) {
    Frame frame;
    for (CueKind kind : kinds) frame.cues.push_back({CueEvent::Start, 1, kind});
    board.Present(frame, now);
    std::vector<std::string> shown;
    for (const present::Caption& c : frame.captions) shown.emplace_back(frame.Text(c.text));
    return shown;
  }
  CaptionBoard board;
};

TEST_F(CaptionBoardTest, SoundsThatMatterAreNamedAndBackgroundSoundsAreNot) {
  EXPECT_EQ(CaptionBoard::TextOf(CueKind::DogBark), "[dog barks]");
  EXPECT_EQ(CaptionBoard::TextOf(CueKind::DoorLeft), "[left door creaks]");
  EXPECT_EQ(CaptionBoard::TextOf(CueKind::DoorRight), "[right door creaks]");
  EXPECT_EQ(CaptionBoard::TextOf(CueKind::GeneratorHum), "[generator hums]");
  EXPECT_EQ(CaptionBoard::TextOf(CueKind::QuorrinHum), "[a low hum]");
  EXPECT_EQ(CaptionBoard::TextOf(CueKind::Scream), "[SCREAM]");
  EXPECT_EQ(CaptionBoard::TextOf(CueKind::CameraLag), "[camera signal breaks up]");
  EXPECT_EQ(CaptionBoard::TextOf(CueKind::Ambience), "");
  EXPECT_EQ(CaptionBoard::TextOf(CueKind::CameraClick), "");
}

TEST_F(CaptionBoardTest, ARepeatedSoundRefreshesItsCaptionAndCaptionsExpire) {
  Heard({CueKind::DogBark}, 0.0);
  Heard({CueKind::DoorLeft}, 0.5);
  EXPECT_EQ(Heard({CueKind::DogBark, CueKind::Ambience}, 1.0),
            (std::vector<std::string>{"[left door creaks]", "[dog barks]"}));
  EXPECT_EQ(Heard({}, 3.6), (std::vector<std::string>{"[dog barks]"}));
  EXPECT_TRUE(Heard({}, 4.1).empty());
}

TEST_F(CaptionBoardTest, OnlyTheNewestThreeStayOnScreen) {
  EXPECT_EQ(Heard({CueKind::DogBark, CueKind::DoorLeft, CueKind::Scream, CueKind::FamilyCall}, 0.0),
            (std::vector<std::string>{"[left door creaks]", "[SCREAM]", "[phone rings]"}));
}

TEST_F(CaptionBoardTest, ACaptionFadesOutOverItsLastHalfSecond) {
  Frame frame;
  frame.cues.push_back({CueEvent::Start, 1, CueKind::DogBark});
  board.Present(frame, 0.0);
  EXPECT_FLOAT_EQ(frame.captions.front().alpha, 1.0f);
  frame = {};
  board.Present(frame, CaptionBoard::kShowSeconds - CaptionBoard::kFadeSeconds / 2);
  EXPECT_NEAR(frame.captions.front().alpha, 0.5f, 1e-4f);
}

TEST(Captions, AreInTheFrameOnlyWhileTheCaptionsOptionIsOn) {
  present_test::StillNightScene scene;
  scene.Present();
  const auto barked = [&] {
    scene.night.actions.Dog();
    const Frame& frame = scene.Present();
    return std::any_of(frame.captions.begin(), frame.captions.end(),
                       [&](const present::Caption& c) { return frame.Text(c.text) == "[dog barks]"; });
  };
  EXPECT_FALSE(barked());
  scene.night.Advance(4);
  engine::WorldLocal<present::PlayerOptions>().captions = true;
  EXPECT_TRUE(barked());
}

}  // namespace
