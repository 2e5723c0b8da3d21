// Tests of localized clips: a term picks a clip from the world's library into the object's audio source.
#include "engine/audio/LocalizedClip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ModelTestWorld.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Localization.h"

namespace engine {
namespace {

// Gives a localized clip component a term and checks which clip lands in the audio source on the
// same object. The term is first turned into a clip name by the world's localization, or used as
// the name itself if it has no text, and that name is then looked up in the current clip library.
// A failed lookup changes no source and is logged.
class LocalizedClipTest : public enginetest::ModelTestWorld {
 protected:
  LocalizedClipTest() {
    world.localization().LoadJson(R"({"Voice/voice 3": "voice_3_en"})", "en");
    // The base fixture has already made its world by now, so the current library is that world's
    // own.
    AudioClipLibrary::Current().Add("voice_3_en", Seconds(4));
    AudioClipLibrary::Current().Add("Voice/whisper", Seconds(2));
  }

  // An object with an empty audio source, then a localized clip told `term`; its source.
  AudioSource& VoiceWithTerm(const std::string& term) {
    GameObject& voice = Make("voice");
    // The source has to be there before the term is set, so that the clip has somewhere to go.
    AudioSource& source = voice.AddComponent<AudioSource>();
    voice.AddComponent<LocalizedClip>().SetTerm(term);
    return source;
  }
};

TEST_F(LocalizedClipTest, ATermPutsItsLanguagesClipIntoTheAudioSource) {
  AudioSource& source = VoiceWithTerm("Voice/voice 3");
  ASSERT_TRUE(source.clip);
  EXPECT_EQ(source.clip->name, "voice_3_en");
  source.Play();
  Run(3.9, 0.1);
  EXPECT_TRUE(source.isPlaying());
  Run(0.1, 0.1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(LocalizedClipTest, ATermWithoutTextNamesTheClipItself) {
  AudioSource& source = VoiceWithTerm("Voice/whisper");
  ASSERT_TRUE(source.clip);
  EXPECT_EQ(source.clip->name, "Voice/whisper");
}

TEST_F(LocalizedClipTest, AClipThatCannotBeFoundLeavesTheSourceAsItWasAndLogsALine) {
  GameObject& voice = Make("voice");
  AudioSource& source = voice.AddComponent<AudioSource>(AudioClip::Make("old", Seconds(1)));
  // Compares against the count so far, so lines logged during setup don't matter.
  const std::size_t before = world.log().Lines().size();
  voice.AddComponent<LocalizedClip>().SetTerm("Voice/voice 9");
  EXPECT_EQ(source.clip->name, "old");
  EXPECT_EQ(world.log().Lines().size(), before + 1);
}

TEST_F(LocalizedClipTest, WithoutAnAudioSourceNothingBreaks) {
  Make("voice").AddComponent<LocalizedClip>().SetTerm("Voice/voice 3");
  // The missing source is reported in the log instead of being followed as a null pointer.
  EXPECT_FALSE(world.log().Lines().empty());
}

TEST_F(LocalizedClipTest, EachWorldHasItsOwnClipLibrary) {
  EXPECT_TRUE(AudioClipLibrary::Current().Find("voice_3_en"));
  // Making a second world switches the current library to the new world's, which knows none of the
  // fixture's clips.
  World other;
  EXPECT_FALSE(AudioClipLibrary::Current().Find("voice_3_en"));
}

}  // namespace
}  // namespace engine
