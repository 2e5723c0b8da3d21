// Captions: the sounds that matter get a short text, the same sound refreshes its caption, old ones go.
#include "frontends/desktop/Captions.h"

#include <gtest/gtest.h>

namespace {

using desktop::Captions;

// Checks how clip names turn into caption texts and how a list of captions ages. For gives the
// text for a clip, empty for a background sound; Heard notes a clip at a time in seconds, and
// Shown lists the texts still valid at a given time, oldest first.
TEST(CaptionsTest, SoundsThatMatterAreNamedAndBackgroundSoundsAreNot) {
  EXPECT_EQ(Captions::For("Night/DogBark"), "[dog barks]");
  EXPECT_EQ(Captions::For("Night/DoorLeft"), "[left door creaks]");
  EXPECT_EQ(Captions::For("Night/DoorRight"), "[right door creaks]");
  EXPECT_EQ(Captions::For("Night/GeneratorHum"), "[generator hums]");
  EXPECT_EQ(Captions::For("Night/QuorrinHum"), "[a low hum]");
  EXPECT_EQ(Captions::For("Night/Scream"), "[SCREAM]");
  EXPECT_EQ(Captions::For("Night/CameraLag"), "[camera signal breaks up]");
  EXPECT_EQ(Captions::For("Night/Ambience"), "");
  EXPECT_EQ(Captions::For("Night/CameraClick"), "");
}

TEST(CaptionsTest, ARepeatedSoundRefreshesItsCaptionAndCaptionsExpire) {
  Captions captions;
  captions.Heard("Night/DogBark", 0.0);
  captions.Heard("Night/DoorLeft", 0.5);
  captions.Heard("Night/DogBark", 1.0);
  captions.Heard("Night/Ambience", 1.0);
  // The second bark moves its caption behind the door's, and the ambience adds no entry, not even
  // an empty one.
  EXPECT_EQ(captions.Shown(1.0), (std::vector<std::string>{"[left door creaks]", "[dog barks]"}));
  // The door is 3.1 seconds old and gone, while the bark counts from its refresh at 1.0 and is 2.6
  // seconds old.
  EXPECT_EQ(captions.Shown(3.6), (std::vector<std::string>{"[dog barks]"}));
  EXPECT_TRUE(captions.Shown(4.1).empty());
}

TEST(CaptionsTest, OnlyTheNewestThreeStayOnScreen) {
  Captions captions;
  for (const char* clip : {"Night/DogBark", "Night/DoorLeft", "Night/Scream", "Night/FamilyCall"})
    captions.Heard(clip, 0.0);
  // All four clips share time 0.0, so the order of hearing decides and the bark drops out.
  EXPECT_EQ(captions.Shown(0.0),
            (std::vector<std::string>{"[left door creaks]", "[SCREAM]", "[phone rings]"}));
}

}  // namespace
