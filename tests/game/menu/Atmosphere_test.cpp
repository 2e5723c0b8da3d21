// The menu's atmosphere: glitching buttons, the flashing portrait, the music, the voice line, the jitter
// option and the placeholder's log line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/LocalizedClip.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "engine/fx/Jitter.h"
#include "engine/ui/Image.h"
#include "game/menu/ActivateHumanEffect.h"
#include "game/menu/BrutanOnMenu.h"
#include "game/menu/ButtomScreenWait.h"
#include "game/menu/MovePerson.h"
#include "game/menu/MusicScene.h"
#include "game/menu/VoiceEnd.h"
#include "game/save/PlayerPrefsSafe.h"
#include "tests/game/menu/MenuWorld.h"

namespace {

using Mode = ButtomScreenWait::LoadMode;

// Exercises one glitch button through its whole sequence: a press fires the instant list, waits 1
// s, raises the linked glitch values to a peak at 2 s, where OnClick fires, and lets them fall
// back until 3 s. Presses in between are ignored. Two counters record the two lists, and the
// glitch components are read directly to see what each mode writes and leaves behind.
class GlitchButtonTest : public menutest::MenuTest {
 protected:
  // A button waiting 1 s before a 2 s glitch, with an analog glitch at 0.3 on every value.
  ButtomScreenWait& Load(Mode mode, bool linkAnalog = true) {
    menu.Load("Glitch", [&](engine::Scene& scene) {
      engine::GameObject& screen = scene.CreateObject("Screen");
      digital = &screen.AddComponent<engine::DigitalGlitch>();
      // The starting values, 0.5 here and 0.3 for the analog ones, differ from both 0 and the peak
      // of 1, so untouched, restored and zeroed values can be told apart.
      digital->intensity = 0.5f;
      analog = &screen.AddComponent<engine::AnalogGlitch>();
      analog->scanLineJitter = analog->verticalJump = analog->horizontalShake = analog->colorDrift = 0.3f;
      button = &scene.CreateObject("Button").AddComponent<ButtomScreenWait>();
      button->WaitActivate = 1.0f;
      button->WaitLoad = 2.0f;
      button->digitalGlitch = digital;
      // The analog component exists either way; only the button's link to it is left out, so
      // Analog() can still read it.
      button->analogGlitch = linkAnalog ? analog : nullptr;
      button->Mode = mode;
      button->OnClickInstantly.AddListener([this] { ++instant; });
      button->OnClick.AddListener([this] { ++peaks; });
    });
    return *button;
  }
  // The order is scan line, vertical, horizontal, colour; the expected lists in the tests below
  // rely on it.
  std::vector<float> Analog() const {
    return {analog->scanLineJitter, analog->verticalJump, analog->horizontalShake, analog->colorDrift};
  }

  engine::DigitalGlitch* digital = nullptr;
  engine::AnalogGlitch* analog = nullptr;
  ButtomScreenWait* button = nullptr;
  // Counts the presses that were accepted, since the instant list fires at once for each of them.
  int instant = 0;
  // Counts the sequences that reached their peak, where OnClick fires.
  int peaks = 0;
};

// The presses fall at 0, 0.1 and 1.6 s, one during the wait and one during the rise. Running on to
// 4.6 s leaves time for a second sequence to show up in the counters.
TEST_F(GlitchButtonTest, ThreeQuickPressesRunOneSequence) {
  ButtomScreenWait& b = Load(Mode::FullAnalogGlitch);
  b.Click();
  menu.Run(0.1);
  b.Click();
  menu.Run(1.5);
  b.Click();
  menu.Run(3);
  EXPECT_EQ(instant, 1);
  EXPECT_EQ(peaks, 1);
}

TEST_F(GlitchButtonTest, APressRisesAfterTheWaitPeaksAtHalfTheLengthAndAnswersAgainAtTheEnd) {
  ButtomScreenWait& b = Load(Mode::FullAnalogGlitch);
  b.Click();
  EXPECT_EQ(instant, 1);
  menu.Run(0.9);
  EXPECT_EQ(Analog(), (std::vector<float>{0.3f, 0.3f, 0.3f, 0.3f})) << "nothing is written before the rise";
  // Stops at 1.95 s, on the rise but just short of the peak at 2 s.
  menu.Run(1.05);
  EXPECT_EQ(peaks, 0);
  EXPECT_GT(analog->scanLineJitter, 0.3f);
  menu.Run(0.1);
  EXPECT_EQ(peaks, 1);
  b.Click();
  EXPECT_EQ(instant, 1) << "still falling back";
  // Passes the end at 3 s, where the saved values are back and the button accepts presses again.
  menu.Run(1.0);
  EXPECT_EQ(Analog(), (std::vector<float>{0.3f, 0.3f, 0.3f, 0.3f}));
  b.Click();
  EXPECT_EQ(instant, 2);
}

TEST_F(GlitchButtonTest, EachModeWritesItsOwnValuesAtThePeak) {
  struct Case {
    Mode mode;
    std::vector<float> analog;
    float digital;
  };
  const Case cases[] = {
      {Mode::Off, {0.3f, 0.3f, 0.3f, 0.3f}, 0.5f},
      {Mode::DigitalGlitch, {0.3f, 0.3f, 0.3f, 0.3f}, 1.0f},
      {Mode::FullAnalogGlitch, {1.0f, 1.0f, 1.0f, 1.0f}, 0.5f},
      {Mode::ScanColor, {1.0f, 0.3f, 0.3f, 1.0f}, 0.5f},
      {Mode::ScanHorizontalColor, {1.0f, 0.3f, 1.0f, 1.0f}, 0.5f},
  };
  for (const Case& c : cases) {
    // The counter belongs to the fixture and would otherwise add up over the modes, each of which
    // loads a fresh button.
    peaks = 0;
    Load(c.mode).Click();
    // Adding the listener after the press is soon enough, because OnClick fires only at the peak.
    // The values have to be read inside it, as they start to fall right afterwards.
    button->OnClick.AddListener([&] {
      EXPECT_EQ(Analog(), c.analog) << static_cast<int>(c.mode);
      EXPECT_EQ(digital->intensity, c.digital) << static_cast<int>(c.mode);
    });
    menu.Run(2.05);
    // Also proves that the checks inside the listener ran; without a peak they would be skipped
    // silently.
    EXPECT_EQ(peaks, 1);
  }
}

// The sequence ends by writing back the saved analog values. Off mode saves none, so the 0.3 set
// at load becomes 0, unlike in the digital mode, which keeps it.
TEST_F(GlitchButtonTest, InOffModeNothingIsSavedSoTheAnalogValuesEndAtZero) {
  Load(Mode::Off).Click();
  menu.Run(3.5);
  EXPECT_EQ(Analog(), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(GlitchButtonTest, TheDigitalIntensityEndsEverySequenceAtItsStartValue) {
  Load(Mode::DigitalGlitch).Click();
  menu.Run(3.5);
  // The end value is a fixed 0.01, not the 0.5 the component held before the press.
  EXPECT_FLOAT_EQ(digital->intensity, 0.01f);
  EXPECT_EQ(Analog(), (std::vector<float>{0.3f, 0.3f, 0.3f, 0.3f}));
}

TEST_F(GlitchButtonTest, NewAnalogSettingsAreKeptAfterEverySequence) {
  ButtomScreenWait& b = Load(Mode::ScanColor);
  b.NewAnalogSettings = true;
  b.NewAnalogSettingsV = {0.1f, 0.2f, 0.3f, 0.4f};
  // The second round starts from the replaced values, which shows that they come back each time
  // and not only after the first press.
  for (int i = 0; i < 2; ++i) {
    b.Click();
    menu.Run(3.5);
    EXPECT_EQ(Analog(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
  }
  EXPECT_EQ(peaks, 2);
}

TEST_F(GlitchButtonTest, AnAnalogModeWithoutAnAnalogGlitchStillRunsItsSequence) {
  ButtomScreenWait& b = Load(Mode::FullAnalogGlitch, false);
  b.Click();
  menu.Run(3.5);
  b.Click();
  // The second press comes at 3.5 s and is accepted, so the sequence ended normally without the
  // link.
  EXPECT_EQ(instant, 2);
  EXPECT_EQ(peaks, 1);
  EXPECT_TRUE(
      menu.Logged("ButtomScreenWait: no analog glitch is linked; the glitch shows only what is linked"));
}

TEST_F(GlitchButtonTest, APressMadeFromTheInstantListIsIgnored) {
  ButtomScreenWait& b = Load(Mode::Off);
  // Presses the button again from within its own press. The button must count as busy before it
  // calls this list, or the call would recurse without end.
  b.OnClickInstantly.AddListener([&b] { b.Click(); });
  b.Click();
  menu.Run(3.5);
  EXPECT_EQ(instant, 1);
  EXPECT_EQ(peaks, 1);
}

TEST_F(GlitchButtonTest, AButtonHiddenBeforeItsGlitchBeganAnswersAgainWhenShown) {
  ButtomScreenWait& b = Load(Mode::Off);
  b.Click();
  menu.Run(0.5);
  // Hidden at 0.5 s, still inside the 1 s wait, so the pending sequence is dropped and the button
  // is freed. The single peak counted at the end belongs to the second press.
  b.gameObject().SetActive(false);
  menu.Run(3);
  b.gameObject().SetActive(true);
  b.Click();
  menu.Run(3.5);
  EXPECT_EQ(instant, 2);
  EXPECT_EQ(peaks, 1);
}

TEST_F(GlitchButtonTest, AButtonHiddenWhileItsGlitchRunsFinishesTheSequence) {
  ButtomScreenWait& b = Load(Mode::FullAnalogGlitch);
  b.Click();
  menu.Run(1.5);
  // Hidden at 1.5 s, after the wait, when the rise has begun. From here the sequence survives
  // hiding, so the press after showing the button again is refused and the values still return to
  // 0.3.
  b.gameObject().SetActive(false);
  menu.Run(0.2);
  b.gameObject().SetActive(true);
  b.Click();
  EXPECT_EQ(instant, 1);
  menu.Run(2);
  EXPECT_EQ(peaks, 1);
  EXPECT_EQ(Analog(), (std::vector<float>{0.3f, 0.3f, 0.3f, 0.3f}));
}

// Groups the tests of the other menu parts, each of which builds its own small scene with just the
// component it needs.
class AtmosphereTest : public menutest::MenuTest {};

TEST_F(AtmosphereTest, OneMusicClipPlaysAgainAfterThePauseForever) {
  engine::AudioSource* source = nullptr;
  menu.Load("Music", [&](engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Music");
    source = &object.AddComponent<engine::AudioSource>();
    auto& music = object.AddComponent<MusicScene>();
    music.delayMusic = 1.0f;
    music.MusicSource = source;
    music.MusicClips = {engine::AudioClip::Make("theme", engine::Seconds(2))};
  });
  EXPECT_EQ(source->PlayCount(), 1u);
  // The clip lasts 2 s and the pause 1 s, so plays start every 3 s: still one at 2.9 s, two at 3.1
  // s.
  menu.Run(2.9, 0.05);
  EXPECT_EQ(source->PlayCount(), 1u);
  menu.Run(0.2, 0.05);
  EXPECT_EQ(source->PlayCount(), 2u);
  menu.Run(9.0, 0.05);
  // By 12.1 s plays have started at 0, 3, 6, 9 and 12 s.
  EXPECT_EQ(source->PlayCount(), 5u);
}

TEST_F(AtmosphereTest, MusicTracksPlayInOrderAndStartAgainAfterTheLast) {
  engine::AudioSource* source = nullptr;
  std::vector<std::string> played;
  menu.Load("Music", [&](engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Music");
    source = &object.AddComponent<engine::AudioSource>();
    auto& music = object.AddComponent<MusicScene>();
    music.delayMusic = 0.5f;
    music.MusicSource = source;
    for (const char* name : {"a", "b", "c"})
      music.MusicClips.push_back(engine::AudioClip::Make(name, engine::Seconds(1)));
  });
  std::uint64_t seen = 0;
  for (int frame = 0; frame < 400; ++frame) {
    // A new play is noticed by the count and not by the clip's name, so a track played twice in a
    // row would be recorded twice and break the expected order.
    if (source->PlayCount() != seen) {
      seen = source->PlayCount();
      played.push_back(source->clip->name);
    }
    menu.Frames(1);
  }
  // Guards the range below, which would run past the end of the vector with fewer than five plays.
  ASSERT_GE(played.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 5),
            (std::vector<std::string>{"a", "b", "c", "a", "b"}));
}

TEST_F(AtmosphereTest, MusicWithNoTracksPlaysNothingAndSaysSo) {
  menu.Load("Music", [](engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Music");
    object.AddComponent<MusicScene>().MusicSource = &object.AddComponent<engine::AudioSource>();
  });
  menu.Run(1);
  EXPECT_TRUE(menu.Logged("MusicScene: no music source or no tracks; nothing plays"));
}

TEST_F(AtmosphereTest, TheVoiceLineFollowsTheStoredNightAndHidesItsObjectWhenOver) {
  struct Case {
    int stored;  // 0: never stored
    const char* term;
  };
  // The unset case comes first because nothing in the loop deletes the stored night. With no
  // stored value the line for night 1 is chosen.
  for (const Case c : {Case{0, "Voice/voice 1"}, Case{3, "Voice/voice 3"}}) {
    engine::AudioClipLibrary::Current().Add("voice_1", engine::Seconds(2));
    engine::AudioClipLibrary::Current().Add("voice_3", engine::Seconds(2));
    if (c.stored) PlayerPrefsSafe::SetInt("currentNight", c.stored);
    engine::GameObject* speaker = nullptr;
    engine::LocalizedClip* line = nullptr;
    engine::AudioSource* voice = nullptr;
    menu.Load(c.term, [&](engine::Scene& scene) {
      speaker = &scene.CreateObject("Voice");
      voice = &speaker->AddComponent<engine::AudioSource>();
      line = &speaker->AddComponent<engine::LocalizedClip>();
      auto& end = speaker->AddComponent<VoiceEnd>();
      end.Voice = voice;
      end.VoiceLocaliz = line;
    });
    EXPECT_EQ(line->term, c.term);
    EXPECT_TRUE(voice->isPlaying());
    // The clip lasts 2 s, so the object is still shown at 1.9 s and hidden by 2.1 s.
    menu.Run(1.9);
    EXPECT_TRUE(speaker->activeSelf());
    menu.Run(0.2);
    EXPECT_FALSE(speaker->activeSelf());
  }
}

TEST_F(AtmosphereTest, ThePortraitFlashesToAnEnemyWithASoundAndBack) {
  engine::Image* portrait = nullptr;
  engine::AudioSource* click = nullptr;
  engine::GameObject* object = nullptr;
  menu.Load("Portrait", [&](engine::Scene& scene) {
    object = &scene.CreateObject("Portrait");
    portrait = &object->AddComponent<engine::Image>("default");
    click =
        &object->AddComponent<engine::AudioSource>(engine::AudioClip::Make("switch", engine::Seconds(0.1)));
    auto& brut = object->AddComponent<BrutanOnMenu>();
    brut.SwitchBrut = click;
    brut.TimeSwitchMin = 2.0f;
    // Equal limits take the chance out of the waiting time, so each flash comes exactly 2 s after
    // the wait begins.
    brut.TimeSwitchMax = 2.0f;
    brut.TimeSwitchDelay = 0.5f;
    brut.Brutan = portrait;
    brut.DefaultBrutan = "default";
    brut.BrutanEnemies = {"enemy a", "enemy b"};
  });
  menu.Run(1.9);
  EXPECT_EQ(portrait->sprite(), "default");
  menu.Run(0.2);
  // Which of the two enemies appears is left open, so the check is only that the default is gone.
  EXPECT_NE(portrait->sprite(), "default");
  EXPECT_EQ(click->PlayCount(), 1u);
  // The flash lasts 0.5 s from 2 s on, so the default portrait is back by 2.6 s.
  menu.Run(0.5);
  EXPECT_EQ(portrait->sprite(), "default");
  object->SetActive(false);
  menu.Run(10);
  EXPECT_EQ(click->PlayCount(), 1u);
  object->SetActive(true);
  // Hiding stops the flashing, and showing the object starts a full 2 s wait afresh: no click at
  // 1.9 s, one by 2.1 s.
  menu.Run(1.9);
  EXPECT_EQ(click->PlayCount(), 1u);
  menu.Run(0.2);
  EXPECT_EQ(click->PlayCount(), 2u);
}

TEST_F(AtmosphereTest, TheJitterFollowsTheEffectHumanOption) {
  struct Case {
    int stored;  // -1: never stored
    bool before;
    bool after;
  };
  // A stored 1 turns the jitter on, but a stored 0 does not turn it off: the third case starts
  // enabled and stays so.
  for (const Case c :
       {Case{-1, false, false}, Case{0, false, false}, Case{0, true, true}, Case{1, false, true}}) {
    if (c.stored >= 0) PlayerPrefsSafe::SetInt("Effect human", c.stored);
    engine::Jitter* jitter = nullptr;
    menu.Load("Jitter", [&](engine::Scene& scene) {
      engine::GameObject& view = scene.CreateObject("View");
      jitter = &view.AddComponent<engine::Jitter>();
      jitter->SetEnabled(c.before);
      view.AddComponent<ActivateHumanEffect>().EffectHuman = jitter;
    });
    EXPECT_EQ(jitter->enabled(), c.after) << c.stored << c.before;
    // Removes the option so that each case begins with nothing stored and sets only what it needs.
    PlayerPrefsSafe::DeleteKey("Effect human");
  }
}

TEST_F(AtmosphereTest, ThePlaceholderOnlySaysItMovesNothing) {
  menu.Load("Person", [](engine::Scene& scene) { scene.CreateObject("Person").AddComponent<MovePerson>(); });
  // The line is there straight after loading, without running any time, and appears once.
  EXPECT_EQ(menu.LogCount("No move"), 1u);
}

}  // namespace
