// Settings: frame rate, quality, volumes, on/off options, the resolution label and outside links, with
// their first-run defaults and the pre-save callbacks that store them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/services/Platform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menu/OpenLinks.h"
#include "game/menu/SetScreenResolution.h"
#include "game/menu/Settings_FPS.h"
#include "game/menu/Settings_Quality.h"
#include "game/menu/Sounds_And_Music.h"
#include "game/menu/ToggleOnOffSave.h"
#include "game/save/JSONController.h"
#include "game/save/PlayerPrefsSafe.h"
#include "tests/game/menu/MenuWorld.h"

namespace {

// One settings screen: a frame-rate and a quality dropdown, two volume sliders sharing one first-run
// mark, and one on/off option; each build refreshes the pointers.
struct Screen {
  engine::Dropdown* fpsList = nullptr;
  Settings_FPS* fps = nullptr;
  engine::Dropdown* qualityList = nullptr;
  Settings_Quality* quality = nullptr;
  engine::AudioMixer* mixer = nullptr;
  Sounds_And_Music* music = nullptr;
  engine::Slider* musicSlider = nullptr;
  Sounds_And_Music* effects = nullptr;
  ToggleOnOffSave* option = nullptr;
  engine::Toggle* optionToggle = nullptr;
};

// Opens a settings screen whose controls are wired to their components as scene data would do it.
// Tests call Activate by hand to make a component read its stored value, and Save() to run the
// pre-save callbacks. fpsCaptions and optionOnStart are read by Build, so they are set before
// Open().
class SettingsTest : public menutest::MenuTest {
 protected:
  void SetUp() override {
    world.platform().SetQualityNames({"Low", "Medium", "High"});
    world.platform().SetQualityLevel(2);
    // 144 matches none of the default captions, so a rate that was left alone can be told from one
    // that was applied.
    world.platform().SetTargetFrameRate(144);
    menu.Register("Settings", [this](engine::Scene& scene) { Build(scene); });
    menu.Register("Elsewhere", [](engine::Scene& scene) {
      scene.CreateObject("Save").AddComponent<Core::JSONController>();
    });
  }

  void Build(engine::Scene& scene) {
    s = Screen{};
    scene.CreateObject("Save").AddComponent<Core::JSONController>();
    s.mixer = &scene.CreateObject("Mixer").AddComponent<engine::AudioMixer>();

    engine::GameObject& fps = scene.CreateObject("Frame rate");
    s.fpsList = &fps.AddComponent<engine::Dropdown>(fpsCaptions);
    s.fps = &fps.AddComponent<Settings_FPS>();
    s.fps->Dropdown = s.fpsList;
    s.fps->Value_Name = "FPS";
    // The listener looks up `s` when it is called, not when it is added, so it reaches the
    // component of the newest build.
    s.fpsList->onValueChanged.AddListener([this](int) { s.fps->SetFPS(); });

    engine::GameObject& quality = scene.CreateObject("Quality");
    s.qualityList =
        &quality.AddComponent<engine::Dropdown>(std::vector<std::string>{"Low", "Medium", "High"});
    s.quality = &quality.AddComponent<Settings_Quality>();
    s.quality->Dropdown = s.qualityList;
    s.quality->Value_Name = "Quality";
    s.qualityList->onValueChanged.AddListener([this](int i) { s.quality->SetQuality(i); });

    s.music = &Volume(scene, "Music", &s.musicSlider);
    s.effects = &Volume(scene, "Effects", nullptr);

    engine::GameObject& option = scene.CreateObject("Option");
    s.optionToggle = &option.AddComponent<engine::Toggle>();
    s.option = &option.AddComponent<ToggleOnOffSave>();
    s.option->Name = "Effect human";
    s.option->ActiveOnStart = optionOnStart;
    s.option->OnOff.push_back(s.optionToggle);
    s.option->OnActivate.AddListener([this] { ++switchedOn; });
    s.option->OnDeactivate.AddListener([this] { ++switchedOff; });
  }

  // Puts the slider and its volume component on one object and ties slider moves to SetVolume.
  // Both volumes get the same First_Time_Name, so they share one first-run mark, while `name`
  // keeps their stored values and mixer parameters apart. Pass null for sliderOut when the slider
  // isn't needed.
  Sounds_And_Music& Volume(engine::Scene& scene, const std::string& name, engine::Slider** sliderOut) {
    engine::GameObject& object = scene.CreateObject(name + " volume");
    engine::Slider& slider = object.AddComponent<engine::Slider>();
    slider.minValue = 0.0f;
    auto& volume = object.AddComponent<Sounds_And_Music>();
    volume.AudioMixer = s.mixer;
    volume.AudioName = name;
    volume.First_Time_Name = "Sound first run";
    volume.Slider = &object;
    slider.onValueChanged.AddListener([&volume](float v) { volume.SetVolume(v); });
    if (sliderOut) *sliderOut = &slider;
    return volume;
  }

  void Open() { world.scenes().LoadNow("Settings"); }
  // The order matters on a first run: music is activated before effects, so it is music that
  // claims the shared mark and gets the default volume.
  void ActivateAll() {
    s.fps->Activate();
    s.quality->Activate();
    s.music->Activate();
    s.effects->Activate();
    s.option->Activate();
  }
  void Save() { Core::JSONController::singleton()->Save_JSON(); }
  // Gives 999 for a parameter the mixer does not have, a value that none of the expected decibels
  // comes near.
  float Db(const std::string& name) { return s.mixer->GetFloat(name).value_or(999.0f); }

  Screen s;
  std::vector<std::string> fpsCaptions{"30", "60", "90", "120"};
  bool optionOnStart = false;
  int switchedOn = 0;
  int switchedOff = 0;
};

TEST_F(SettingsTest, AFirstStartAppliesTheDefaults) {
  Open();
  ActivateAll();
  // The default rate of 60 gives option 60 / 30 - 1 = 1, whose caption is again "60".
  EXPECT_EQ(s.fpsList->value, 1);
  EXPECT_EQ(world.platform().TargetFrameRate(), 60);
  EXPECT_EQ(s.qualityList->value, 2);
  EXPECT_EQ(world.platform().QualityLevel(), 2);
  EXPECT_EQ(PlayerPrefsSafe::GetFloat("Music", -1.0f), 1.0f);
  EXPECT_EQ(Db("Music"), 0.0f);
  EXPECT_EQ(s.musicSlider->value, 1.0f);
  // An option that was never stored counts as off, and activating it runs OnDeactivate and not
  // merely nothing.
  EXPECT_EQ(switchedOff, 1);
  EXPECT_EQ(switchedOn, 0);
  EXPECT_FALSE(s.optionToggle->isOn);
}

TEST_F(SettingsTest, AStoredRateOf45SelectsTheFirstOptionAndStoresItselfAgain) {
  PlayerPrefsSafe::SetInt("FPS", 45);
  Open();
  s.fpsList->SetValueWithoutNotify(2);  // the option scene data shows first
  s.fps->Activate();
  // 45 / 30 - 1 is 0 in integer division, so the "30" option is selected and 30 is applied, while
  // the component goes on holding 45.
  EXPECT_EQ(s.fpsList->value, 0);
  EXPECT_EQ(world.platform().TargetFrameRate(), 30);
  // Overwrites the stored rate, so the 45 read back below can only have been written by the save
  // callback.
  PlayerPrefsSafe::SetInt("FPS", 1);
  Save();
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FPS", 0), 45);
}

TEST_F(SettingsTest, ChoosingARateAppliesItAndTheNextSaveStoresIt) {
  Open();
  s.fps->Activate();
  s.fpsList->Choose(3);
  EXPECT_EQ(world.platform().TargetFrameRate(), 120);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FPS", 0), 0) << "nothing is stored before the save";
  Save();
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FPS", 0), 120);
}

TEST_F(SettingsTest, AStoredRateOutsideTheOptionsSelectsTheNearestOneWithALogLine) {
  struct Case {
    int stored;
    int option;
    int rate;
  };
  for (const Case c : {Case{15, 0, 30}, Case{-60, 0, 30}, Case{600, 3, 120}}) {
    Open();
    PlayerPrefsSafe::SetInt("FPS", c.stored);
    s.fps->Activate();
    EXPECT_EQ(s.fpsList->value, c.option) << c.stored;
    EXPECT_EQ(world.platform().TargetFrameRate(), c.rate) << c.stored;
    // Repeats the option arithmetic with its integer division: 15 gives -1, -60 gives -3 and 600
    // gives 19. The log line names this raw option, and the selected one is the nearest of 0 to 3.
    const int asked = c.stored / 30 - 1;
    EXPECT_TRUE(menu.Logged("Settings_FPS: option " + std::to_string(asked) +
                            " is outside the 4 options; option " + std::to_string(c.option) +
                            " is selected"));
  }
}

TEST_F(SettingsTest, ACaptionThatIsNotANumberKeepsTheCurrentRate) {
  fpsCaptions = {"30", "fast"};
  Open();
  s.fps->Activate();
  // The default of 60 selects option 1, which is "fast" here. The caption gives no rate, so the
  // platform keeps 144, yet the save still stores the 60 that the component holds.
  EXPECT_EQ(s.fpsList->value, 1);
  EXPECT_EQ(world.platform().TargetFrameRate(), 144);
  EXPECT_TRUE(menu.Logged("Settings_FPS: the option \"fast\" is not a frame rate; the rate stays 144"));
  Save();
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FPS", 0), 60);
}

TEST_F(SettingsTest, QualityNeverChosenStoresMinusOneAndLeavesTheLevelAsTheEngineHasIt) {
  Open();
  s.quality->Activate();
  Save();
  // -1 records that the player made no choice, which differs from storing the level that happened
  // to be in use.
  EXPECT_EQ(PlayerPrefsSafe::GetInt("Quality", 99), -1);
  // Changes the engine's level between two visits; with -1 stored, the dropdown must follow the
  // engine and not force back the earlier level 2.
  world.platform().SetQualityLevel(1);
  Open();
  s.quality->Activate();
  EXPECT_EQ(world.platform().QualityLevel(), 1);
  EXPECT_EQ(s.qualityList->value, 1);
}

TEST_F(SettingsTest, AStoredQualityIsSelectedAndAppliedAndAChoiceIsStoredAtTheNextSave) {
  PlayerPrefsSafe::SetInt("Quality", 0);
  Open();
  s.quality->Activate();
  EXPECT_EQ(s.qualityList->value, 0);
  EXPECT_EQ(world.platform().QualityLevel(), 0);
  s.qualityList->Choose(1);
  // The choice takes effect at once, but it is the next save that writes it.
  EXPECT_EQ(world.platform().QualityLevel(), 1);
  Save();
  EXPECT_EQ(PlayerPrefsSafe::GetInt("Quality", 99), 1);
}

TEST_F(SettingsTest, AStoredQualityBeyondTheOptionsAppliesTheLastOneWithALogLine) {
  PlayerPrefsSafe::SetInt("Quality", 7);
  Open();
  s.quality->Activate();
  EXPECT_EQ(s.qualityList->value, 2);
  EXPECT_EQ(world.platform().QualityLevel(), 2);
  EXPECT_TRUE(menu.Logged("Settings_Quality: option 7 is outside the 3 options; option 2 is selected"));
}

TEST_F(SettingsTest, TwoSlidersSharingAFirstRunMarkStoreTheDefaultOnlyOnce) {
  Open();
  s.music->Activate();
  s.effects->Activate();
  EXPECT_EQ(s.music->value, 1.0f);
  // Music activates first, stores the default 1 and sets the shared mark. Effects then finds the
  // mark set and nothing stored under its own name, so it reads 0, which the mixer receives as -80
  // dB.
  EXPECT_EQ(s.effects->value, 0.0f);
  EXPECT_EQ(Db("Music"), 0.0f);
  EXPECT_EQ(Db("Effects"), -80.0f);
}

TEST_F(SettingsTest, MovingASliderDrivesTheMixerAndTheNextSaveStoresTheVolume) {
  Open();
  s.music->Activate();
  s.musicSlider->SetValue(0.5f);
  // 20 * log10(0.5) is about -6.0206.
  EXPECT_NEAR(Db("Music"), -6.0206f, 1e-3f);
  Save();
  EXPECT_EQ(PlayerPrefsSafe::GetFloat("Music", -1.0f), 0.5f);
  s.musicSlider->SetValue(0.0f);
  EXPECT_EQ(Db("Music"), -80.0f);
}

TEST(SoundsAndMusicDecibelsTest, AreTwentyLogTenOfTheVolumeFlooredAtMinusEighty) {
  struct Case {
    float volume;
    float db;
  };
  // 0.0001 lands on the floor by itself, as 20 * -4 = -80, while 1e-9 would give -180 and is
  // raised to it. Zero, negative numbers and NaN have no usable logarithm and must also give -80.
  const Case cases[] = {{1.0f, 0.0f},   {0.5f, -6.0206f}, {0.0001f, -80.0f},
                        {0.0f, -80.0f}, {-1.0f, -80.0f},  {std::numeric_limits<float>::quiet_NaN(), -80.0f},
                        {1e-9f, -80.0f}};
  for (const Case c : cases) EXPECT_NEAR(Sounds_And_Music::Decibels(c.volume), c.db, 1e-3f) << c.volume;
}

TEST_F(SettingsTest, AnOptionOnAtStartStoresOneAndSwitchesOnWhateverWasStored) {
  PlayerPrefsSafe::SetInt("Effect human", 0);
  optionOnStart = true;
  Open();
  // No Activate call is made here: with ActiveOnStart set, the first frame is enough to switch the
  // option on and replace the stored 0 with 1.
  menu.Frames(1);
  EXPECT_EQ(switchedOn, 1);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("Effect human", -1), 1);
}

TEST_F(SettingsTest, AnOptionStoredOnShowsItsToggleOnAndSwitchesOn) {
  PlayerPrefsSafe::SetInt("Effect human", 1);
  Open();
  s.option->Activate();
  EXPECT_TRUE(s.optionToggle->isOn);
  EXPECT_EQ(switchedOn, 1);
  EXPECT_EQ(switchedOff, 0);
}

// Unlike the rate, quality and volume, an option is written by the switch itself, so the test
// never calls Save().
TEST_F(SettingsTest, SwitchingAnOptionStoresItAtOnce) {
  Open();
  s.option->SwitchToggle(true);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("Effect human", -1), 1);
  EXPECT_EQ(switchedOn, 1);
  s.option->SwitchToggle(false);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("Effect human", -1), 0);
  EXPECT_EQ(switchedOff, 1);
}

TEST_F(SettingsTest, ActivatingTwiceStoresTheSettingOnceASave) {
  Open();
  // Counted after Open(), so the difference shows just what the two Activate calls add: one
  // callback, not two.
  const std::size_t before = Core::JSONController::OnQuiteSave().Size();
  s.fps->Activate();
  s.fps->Activate();
  EXPECT_EQ(Core::JSONController::OnQuiteSave().Size(), before + 1);
  s.fpsList->Choose(2);
  Save();
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FPS", 0), 90);
}

TEST_F(SettingsTest, EachSettingIsStoredOnceASaveHoweverOftenItsSceneWasVisited) {
  Open();
  ActivateAll();
  // The count after one full visit is the yardstick; 99 further visits must not raise it, or each
  // save would run stale callbacks along with the current one.
  const std::size_t afterOneVisit = Core::JSONController::OnQuiteSave().Size();
  for (int visit = 2; visit <= 100; ++visit) {
    world.scenes().LoadNow("Elsewhere");
    Open();
    ActivateAll();
  }
  EXPECT_EQ(Core::JSONController::OnQuiteSave().Size(), afterOneVisit);
  // The newest screen's choices are the ones a save keeps, also once it is gone.
  s.fpsList->Choose(0);
  s.musicSlider->SetValue(0.5f);
  // Unloads the settings screen before saving. "Elsewhere" has its own save controller, so Save()
  // still works there, and the values must come from callbacks that outlive their screen.
  world.scenes().LoadNow("Elsewhere");
  Save();
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FPS", 0), 30);
  EXPECT_EQ(PlayerPrefsSafe::GetFloat("Music", -1.0f), 0.5f);
}

TEST_F(SettingsTest, TheCallbacksOfAnEarlierSceneStillStoreItsLastChoices) {
  Open();
  ActivateAll();
  s.fpsList->Choose(2);
  s.qualityList->Choose(0);
  s.musicSlider->SetValue(0.25f);
  world.scenes().LoadNow("Elsewhere");
  // Puts other values in place of the three choices, so the checks below pass only if the
  // callbacks of the unloaded scene write theirs again.
  PlayerPrefsSafe::SetInt("FPS", 30);
  PlayerPrefsSafe::SetInt("Quality", 2);
  PlayerPrefsSafe::SetFloat("Music", 1.0f);
  Save();
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FPS", 0), 90);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("Quality", 99), 0);
  EXPECT_EQ(PlayerPrefsSafe::GetFloat("Music", -1.0f), 0.25f);
}

TEST_F(SettingsTest, TheResolutionLabelShowsWidthByHeightAndAsksForFullScreen) {
  world.platform().SetScreenSize(1920, 1080);
  engine::Text* label = nullptr;
  menu.Load("Resolution", [&](engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("Resolution");
    label = &object.AddComponent<engine::Text>();
    object.AddComponent<SetScreenResolution>().text = label;
  });
  EXPECT_EQ(label->text, "1920x1080");
  // Loading the scene is enough to ask for full screen; the test calls nothing on the component
  // itself.
  EXPECT_TRUE(world.platform().FullScreen());
}

TEST_F(SettingsTest, LinksOpenOnlyWebAddresses) {
  std::vector<std::string> opened;
  world.platform().SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    // Reports success without opening anything; the recorded list shows which addresses got this
    // far.
    return true;
  });
  OpenLinks* link = nullptr;
  menu.Load("Links",
            [&](engine::Scene& scene) { link = &scene.CreateObject("Link").AddComponent<OpenLinks>(); });
  link->Link = "https://example.org/night-desk";
  link->OpenLink();
  link->Link = "file:///etc/passwd";
  link->OpenLink();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/night-desk"}));
  EXPECT_TRUE(menu.Logged("OpenLinks: the address \"file:///etc/passwd\" was not opened"));
  // The opener refers to the local `opened`, which ends with this test body while the world lives
  // on until teardown, so it is removed here.
  world.platform().SetUrlOpener({});
}

}  // namespace
