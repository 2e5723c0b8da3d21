// The designed sounds as the game finds them: every cue kind that has one finds it in the shipped sheets,
// the voice lines and the family on the phone speak the player's language (English where the lines were not spoken in it),
// and a sheet that is not Ogg Vorbis leaves its sounds to the synthesizer instead of breaking the game.
#include "frontends/sound/SoundLibrary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "frontends/sound/SoundSheets.h"
#include "tests/game/TestFolder.h"

namespace {

using present::CueKind;
using sound::SoundKey;
using sound::SoundLibrary;
using sound::SoundSheets;

SoundKey Voice(int night, const std::string& language) {
  return {.kind = CueKind::Voice, .variant = night, .millis = 6000, .language = language};
}

// The whole sound of `key` as the library makes it, dry.
sound::Pcm Made(SoundLibrary& library, const SoundKey& key) {
  for (;;) {
    if (auto pcm = library.Take({key})) return *pcm;
    library.Work(-1);
  }
}

TEST(SoundSheets, EveryKindWithADesignedSoundFindsItInTheShippedSheets) {
  const SoundSheets sheets(NIGHTDESK_GAME_DATA_DIR);
  for (int k = 0; k < present::kCueKindCount; ++k) {
    const auto kind = static_cast<CueKind>(k);
    for (const std::string language : {"en", "de"}) {
      SoundKey key{.kind = kind, .variant = 1, .language = sound::IsSpoken(kind) ? language : ""};
      const std::string name = SoundLibrary::DesignedName(key);
      if (name.empty()) continue;
      SCOPED_TRACE(name);
      const auto entry = sheets.Find(name);
      ASSERT_TRUE(entry.has_value()) << "run scripts/art.sh";
      EXPECT_GT(entry->count, 0u);
    }
  }
}

TEST(SoundSheets, TheVoicesSpeakThePlayersLanguageAndEnglishWhereTheLinesWereNotSpokenInIt) {
  SoundLibrary library(NIGHTDESK_GAME_DATA_DIR);
  for (int night = 1; night <= 5; ++night) {
    SCOPED_TRACE(night);
    const sound::Pcm english = Made(library, Voice(night, "en"));
    const sound::Pcm german = Made(library, Voice(night, "de"));
    EXPECT_NE(english.sampleRate, SoundLibrary::kSynthRate) << "spoken, not synthesized";
    EXPECT_NE(english.samples, german.samples);
    EXPECT_EQ(Made(library, Voice(night, "fr")).samples, english.samples);
  }
  const SoundKey call{.kind = CueKind::FamilyCall, .millis = 6000, .language = "en"};
  SoundKey anruf = call;
  anruf.language = "de";
  EXPECT_NE(Made(library, call).samples, Made(library, anruf).samples) << "the family speaks the player's language";
}

TEST(SoundSheets, ASheetThatIsNotOggVorbisLeavesItsSoundsToTheSynthesizer) {
  gametest::TestFolder folder("sound-sheets");
  std::filesystem::create_directories(folder.path() + "/sound");
  std::ofstream(folder.path() + "/sound/office.ogg") << "not a sound at all";
  const SoundSheets sheets(folder.path());
  EXPECT_FALSE(sheets.Find("door").has_value());
  SoundLibrary library(folder.path());
  const sound::Pcm door = Made(library, {.kind = CueKind::DoorLeft, .millis = 1200});
  EXPECT_EQ(door.sampleRate, SoundLibrary::kSynthRate);
  EXPECT_FALSE(door.samples.empty());
}

}  // namespace
