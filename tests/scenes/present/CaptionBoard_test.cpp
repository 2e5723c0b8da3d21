// Captions: the sounds that matter get a short text from the locale while the option is on, a voice line
// its words, the same sound refreshes its caption, only the newest few stay, and each fades out at its end.
#include "scenes/present/CaptionBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/WorldLocal.h"
#include "engine/services/Localization.h"
#include "game/night/KillerManager.h"
#include "scenes/present/JumpScarePresenter.h"
#include "scenes/present/PlayerOptions.h"
#include "tests/scenes/present/NightFixture.h"

namespace {

using present::CaptionBoard;
using present::CueEvent;
using present::CueKind;
using present::Frame;

// Drives a CaptionBoard with hand-made cues at chosen times, then checks the same captions in
// frames of a real night. The board remembers captions between calls to Present, so each test is a
// timeline: a sound starts in one frame, and later frames without cues show how long it stays.
// This strip is 560 wide and 96 high, and the fixture's tests lay their captions out in it.
constexpr present::Rect kStrip{360, 76, 560, 96};

// One board serves a whole test, so a caption from an earlier Heard call is still up in a later
// one until it expires or Clear is called.
class CaptionBoardTest : public ::testing::Test {
 protected:
  // The captions on screen at `now` after the sounds of `kinds` started.
  std::vector<std::string> Heard(std::vector<CueKind> kinds, double now) {
    Frame frame;
    // All cues carry the same source, 1, yet different kinds get captions of their own, so the
    // tests tell sounds apart by kind.
    for (CueKind kind : kinds) frame.cues.push_back({CueEvent::Start, 1, kind});
    return Shown(frame, now);
  }
  // The frame owns the caption text, so the words are copied into strings. Heard relies on this,
  // as its frame is gone when it returns.
  std::vector<std::string> Shown(Frame& frame, double now) {
    board.Present(frame, now, kStrip);
    std::vector<std::string> shown;
    for (const present::Caption& c : frame.captions) shown.emplace_back(frame.Text(c.text));
    return shown;
  }
  // Must stay above `board`: members are built in order of declaration, and the board is
  // constructed from this object.
  engine::Localization terms;
  CaptionBoard board{terms};
};

TEST_F(CaptionBoardTest, SoundsThatMatterAreNamedInTheLocalesWordsAndBackgroundSoundsAreNot) {
  const std::pair<CueKind, const char*> named[] = {
      {CueKind::DogBark, "[dog barks]"},
      {CueKind::DoorLeft, "[left door creaks]"},
      {CueKind::GeneratorHum, "[generator hums]"},
      {CueKind::QuorrinHum, "[a low hum]"},
      {CueKind::Scream, "[SCREAM]"},
      {CueKind::CameraLag, "[camera signal breaks up]"},
      {CueKind::VarnokScream, "[Varnok roars]"},
  };
  for (const auto& [kind, text] : named) {
    // All kinds are heard at time 0.0, so without this the captions of the earlier rows would
    // still be up beside the new one.
    board.Clear();
    EXPECT_EQ(Heard({kind}, 0.0), std::vector<std::string>{text});
  }
  board.Clear();
  EXPECT_TRUE(Heard({CueKind::Ambience, CueKind::CameraClick, CueKind::KillSting}, 0.0).empty());
}

TEST_F(CaptionBoardTest, AVoiceLineShowsItsOwnWordsForAsLongAsItIsSpoken) {
  Frame frame;
  present::Cue line{CueEvent::Start, 1, CueKind::Voice};
  // Longer than an ordinary caption's three seconds: the words must still be up at 6.0 and gone at
  // exactly 7.0.
  line.length = 7.0f;
  // The cue carries the locale term, not the words. The board looks the term up, just as `spoken`
  // does below.
  line.caption = frame.AddText("Voice/voice 3/Words");
  frame.cues.push_back(line);
  // Wider than the strip, the words take two of its lines.
  const std::string spoken = terms.Text("Voice/voice 3/Words");
  const std::vector<std::string> words{"Third night. If the cameras go dark, do",
                                       "not turn your back on the room."};
  // Ties the two expected lines to the locale's text: the break replaces one space and loses no
  // letter.
  ASSERT_EQ(spoken, words[0] + " " + words[1]);
  EXPECT_EQ(Shown(frame, 0.0), words);
  EXPECT_EQ(frame.captions[0].rect.y + frame.captions[0].rect.h, frame.captions[1].rect.y);
  // A new frame with no cues, so what it shows can only come from what the board remembers.
  Frame later;
  EXPECT_EQ(Shown(later, 6.0), words) << "still spoken after the three seconds of a sound's caption";
  Frame after;
  EXPECT_TRUE(Shown(after, 7.0).empty());
}

TEST(CaptionLines, WordsAreBrokenBetweenWordsIntoLinesOfAtMostTheLettersGiven) {
  struct Case {
    const char* text;
    std::size_t letters;
    std::vector<std::string_view> lines;
  };
  // "one two" has exactly 7 letters, so it fits a limit of 7. A limit of 8 breaks at the same
  // place, since adding " three" would make 13. A word longer than the limit is kept whole on its
  // own line, as with "abcdefghij" at 4.
  const Case cases[] = {
      {"[dog barks]", 20, {"[dog barks]"}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 8, {"one two", "three"}},
      {"one two three", 13, {"one two three"}},
      {"abcdefghij xy", 4, {"abcdefghij", "xy"}},
      {"äöü äöü", 3, {"äöü", "äöü"}},  // letters, not bytes
  };
  for (const Case& c : cases) EXPECT_EQ(CaptionBoard::Lines(c.text, c.letters), c.lines) << c.text;
}

TEST_F(CaptionBoardTest, ARepeatedSoundRefreshesItsCaptionAndCaptionsExpire) {
  Heard({CueKind::DogBark}, 0.0);
  Heard({CueKind::DoorLeft}, 0.5);
  // The second bark moves the dog's caption behind the door's as the newest and restarts its time.
  // The door, heard at 0.5, ends at 3.5, and the dog, heard again at 1.0, ends at 4.0; hence the
  // checks at 3.6 and 4.1.
  EXPECT_EQ(Heard({CueKind::DogBark, CueKind::Ambience}, 1.0),
            (std::vector<std::string>{"[left door creaks]", "[dog barks]"}));
  EXPECT_EQ(Heard({}, 3.6), (std::vector<std::string>{"[dog barks]"}));
  EXPECT_TRUE(Heard({}, 4.1).empty());
}

TEST_F(CaptionBoardTest, OnlyTheNewestThreeStayOnScreen) {
  // All four start at the same time, so the order of the cues decides which is newest, and the
  // first one drops out.
  EXPECT_EQ(Heard({CueKind::DogBark, CueKind::DoorLeft, CueKind::Scream, CueKind::FamilyCall}, 0.0),
            (std::vector<std::string>{"[left door creaks]", "[SCREAM]", "[phone rings]"}));
}

TEST_F(CaptionBoardTest, CaptionsFillTheStripsLinesFromTheBottomNewestLowest) {
  Heard({CueKind::DogBark}, 0.0);
  Frame frame;
  frame.cues.push_back({CueEvent::Start, 1, CueKind::DoorLeft});
  ASSERT_EQ(Shown(frame, 0.5).size(), 2u);
  // With three lines each is 32 high, so the newest caption starts at 76 + 96 - 32 = 140 and the
  // older one at 108.
  const float line = kStrip.h / CaptionBoard::kMaxShown;
  EXPECT_EQ(frame.captions[1].rect, (present::Rect{kStrip.x, kStrip.y + kStrip.h - line, kStrip.w, line}));
  EXPECT_EQ(frame.captions[0].rect,
            (present::Rect{kStrip.x, kStrip.y + kStrip.h - 2 * line, kStrip.w, line}));
  EXPECT_FLOAT_EQ(frame.captions[0].fontSize, line * CaptionBoard::kLetterShare);
}

TEST_F(CaptionBoardTest, ACaptionFadesOutOverItsLastHalfSecond) {
  Frame frame;
  frame.cues.push_back({CueEvent::Start, 1, CueKind::DogBark});
  board.Present(frame, 0.0, kStrip);
  EXPECT_FLOAT_EQ(frame.captions.front().alpha, 1.0f);
  // Drops the bark's cue. Presented again, it would refresh the caption and bring it back to full
  // alpha.
  frame = {};
  // Halfway through the fade, so half the alpha is left.
  board.Present(frame, CaptionBoard::kShowSeconds - CaptionBoard::kFadeSeconds / 2, kStrip);
  EXPECT_NEAR(frame.captions.front().alpha, 0.5f, 1e-4f);
}

TEST(Captions, AreInTheFrameOnlyWhileTheCaptionsOptionIsOn) {
  present_test::StillNightScene scene;
  scene.Present();
  // Sets the dog off and looks for its caption in the very next frame. Run once with the option
  // off and once with it on.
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

// Copies the words out, so a result such as `before` stays valid when the scene presents its next
// frame.
std::vector<std::string> CaptionsOf(const Frame& frame) {
  std::vector<std::string> shown;
  for (const present::Caption& c : frame.captions) shown.emplace_back(frame.Text(c.text));
  return shown;
}

TEST(Captions, OnAKillScreenOnlyTheKillersScreamIsCaptionedAndOnThePauseScreenNothing) {
  present_test::StillNightScene scene;
  engine::WorldLocal<present::PlayerOptions>().captions = true;
  scene.Present();
  scene.Object("Varnok").GetComponent<engine::AudioSource>()->Play();
  const std::vector<std::string> before = CaptionsOf(scene.Present());
  // Only looks for the footsteps among the captions, as the night may have others up. After the
  // kill the whole list is compared, so the footsteps must be gone too.
  EXPECT_NE(std::find(before.begin(), before.end(), "[footsteps]"), before.end());
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  EXPECT_EQ(CaptionsOf(scene.Present()), std::vector<std::string>{"[Varnok roars]"});

  present_test::StillNightScene paused;
  // Set again because the option is kept per world, and `paused` brings a night of its own.
  engine::WorldLocal<present::PlayerOptions>().captions = true;
  paused.Present();
  ASSERT_TRUE(paused.night.actions.Dog());
  // Makes sure a caption is up before the pause; otherwise the empty list afterwards would prove
  // nothing.
  ASSERT_FALSE(CaptionsOf(paused.Present()).empty());
  ASSERT_TRUE(paused.night.actions.Pause());
  EXPECT_TRUE(CaptionsOf(paused.Present()).empty());
}

// A screen with a caption strip of its own puts its captions there: the kill screen's stands lower than
// the strip of a screen without one, under the killer's name.
TEST(Captions, StandInTheStripOfTheScreenOnTop) {
  present_test::StillNightScene scene;
  engine::WorldLocal<present::PlayerOptions>().captions = true;
  scene.Present();
  KillerManager::singleton()->Kill(Enemies::Enemy::Varnok);
  scene.Present();
  // The kill screen comes up once the lunge is over; the scream's caption is still up then.
  scene.night.Advance(present::JumpScarePresenter::kLungeSeconds + 0.1);
  const Frame& frame = scene.Present();
  ASSERT_EQ(CaptionsOf(frame), std::vector<std::string>{"[Varnok roars]"});
  // The same size as kStrip but 20 lower.
  const present::Rect killStrip{360, 96, 560, 96};
  const present::Rect& line = frame.captions.front().rect;
  EXPECT_GE(line.y, killStrip.y);
  // This check tells the two strips apart: the bottom line ends at 192 here but at 172 in kStrip.
  // The check on the top edge alone would pass for both, as a bottom line in kStrip starts well
  // below 96.
  EXPECT_FLOAT_EQ(line.y + line.h, killStrip.y + killStrip.h) << "the newest caption is the strip's bottom line";
  EXPECT_GE(line.x, killStrip.x);
  EXPECT_LE(line.x + line.w, killStrip.x + killStrip.w);
}

}  // namespace
