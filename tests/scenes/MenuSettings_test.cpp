// The menu's settings as a player meets them: first-run defaults, remembered values, the pre-save
// callbacks that outlive the menu, and what each widget changes.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/WorldLocal.h"
#include "engine/fx/Jitter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/menu/Sounds_And_Music.h"
#include "game/save/JSONController.h"
#include "game/save/PlayerPrefsSafeX.h"
#include "scenes/MenuSettingsBuilder.h"
#include "scenes/VolumeSettings.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/PlayerOptions.h"
#include "tests/scenes/GameWorld.h"

namespace {

// The object and its dropdown must both exist in the current scene, because neither lookup is
// checked before it is dereferenced. The result is a reference to the live component, so a later
// change of its value shows through it.
engine::Dropdown& DropdownOf(GameWorld& game, const std::string& name) {
  return *game.Object(name)->GetComponent<engine::Dropdown>();
}

// A parameter the mixer doesn't have reads as 99, far from the 0, -6.02 and -12.04 dB that the
// tests expect. A misspelt or unset name therefore fails the comparison instead of passing as full
// volume.
float Mixer(GameWorld& game, const char* parameter) {
  return game.Find<engine::AudioMixer>()->GetFloat(parameter).value_or(99.0f);
}

// Runs the registered pre-save callbacks as a real save does. A choice made in the frame-rate list
// reaches PlayerPrefsSafe only here, so tests read the stored value before and after this call.
void Save() {
  Core::JSONController::singleton()->Save_JSON();
}

TEST(MenuSettings, AFirstStartShowsSixtyFramesTheEnginesQualityFullVolumesAndEveryOptionOff) {
  GameWorld game(GameWorld::FreshDataDir());
  // The dropdown's value is a position in its list, not a frame rate: entry 1 is the one captioned
  // "60".
  EXPECT_EQ(DropdownOf(game, "FrameRateDropdown").value, 1);
  EXPECT_EQ(DropdownOf(game, "FrameRateDropdown").CaptionText(), "60");
  EXPECT_EQ(game.world.platform().TargetFrameRate(), 60);
  // The list is compared with the platform's names in order, which is what lets the dropdown's
  // index be compared directly with the engine's quality level. Two empty lists would also be
  // equal, so emptiness is ruled out separately.
  const auto& quality = DropdownOf(game, "QualityDropdown");
  EXPECT_EQ(quality.options, game.world.platform().QualityNames());
  ASSERT_FALSE(quality.options.empty());
  EXPECT_EQ(quality.value, game.world.platform().QualityLevel());

  for (const char* volume : {VolumeSettings::kMaster, VolumeSettings::kMusic, VolumeSettings::kEffects}) {
    // The fallback of -1 tells a stored 1.0 from a key that was never written. A slider at 1.0 is
    // 0 dB in the mixer, since 20 * log10(1) is 0.
    EXPECT_EQ(PlayerPrefsSafe::GetFloat(volume, -1), 1.0f) << volume;
    EXPECT_EQ(Mixer(game, volume), 0.0f) << volume;
    EXPECT_EQ(game.Object(std::string(volume) + "Slider")->GetComponent<engine::Slider>()->value, 1.0f);
  }
  const auto& comfort = engine::WorldLocal<present::PlayerOptions>();
  EXPECT_FALSE(comfort.captions);
  EXPECT_FALSE(comfort.reduceFlashing);
  // Vibration is the one option kept in the opposite sense to its toggle: the toggle says
  // "vibration off", so leaving it alone means vibration is on.
  EXPECT_TRUE(comfort.vibration);
  EXPECT_FALSE(comfort.leftHanded);
  EXPECT_FALSE(game.Object("Portrait")->GetComponent<engine::Jitter>()->enabled());
  for (const char* toggle : {"Effect human Toggle", "Captions Toggle", "Left-handed Toggle"})
    EXPECT_FALSE(game.Object(toggle)->GetComponent<engine::Toggle>()->isOn) << toggle;

  // Never chosen: the save keeps "no choice", so the engine's level stays the engine's.
  Save();
  // The fallback 7 is neither -1 nor the expected result of a missing key, so this passes only if
  // the save really wrote -1.
  EXPECT_EQ(PlayerPrefsSafe::GetInt("Quality", 7), -1);
}

TEST(MenuSettings, AStoredFortyFiveFramesShowsThirtyAndIsStoredAgainUntilThePlayerChooses) {
  const auto dir = GameWorld::FreshDataDir();
  // The save is edited before the game is built, so the menu finds 45 when it starts, as it would
  // on a player's second run.
  GameWorld::EditSave(dir, [] { PlayerPrefsSafe::SetInt("FrameRate", 45); });
  GameWorld game(dir);
  EXPECT_EQ(DropdownOf(game, "FrameRateDropdown").CaptionText(), "30");
  EXPECT_EQ(game.world.platform().TargetFrameRate(), 30);
  Save();
  // What is shown and applied is 30, but the save writes back the 45 it found. Storing the
  // displayed entry here would replace a value the player never changed.
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FrameRate", 0), 45);

  // The settings have to be open first: the frame-rate action is refused while the panel is
  // closed.
  ASSERT_TRUE(game.actions.Settings());
  ASSERT_TRUE(game.actions.FrameRate(120));
  EXPECT_EQ(game.world.platform().TargetFrameRate(), 120);
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FrameRate", 0), 45) << "nothing is stored before the next save";
  Save();
  EXPECT_EQ(PlayerPrefsSafe::GetInt("FrameRate", 0), 120);
}

// The first slider to start finds the mark unset and begins at full volume. The second finds it
// already set, is treated as having been run before, and has no stored volume of its own to read,
// so it begins at 0.
TEST(MenuSettings, TwoSlidersSharingOneFirstRunMarkGiveTheSecondASilentStart) {
  GameWorld game(GameWorld::FreshDataDir());
  engine::GameObject& holder = game.world.scenes().Active()->CreateObject("SharedMark");
  auto& mixer = holder.AddComponent<engine::AudioMixer>();
  engine::GameObject& first = holder.CreateChild("First");
  engine::GameObject& second = holder.CreateChild("Second");
  first.AddComponent<engine::Slider>();
  second.AddComponent<engine::Slider>();
  auto& a = first.AddComponent<Sounds_And_Music>();
  auto& b = second.AddComponent<Sounds_And_Music>();
  // Both components get the same First_Time_Name but different AudioNames. All fields are filled
  // before either is activated, and the order of the two Activate calls decides which one is the
  // first run.
  for (auto [volume, slider, name] : {std::tuple{&a, &first, "VoiceA"}, std::tuple{&b, &second, "VoiceB"}}) {
    volume->AudioMixer = &mixer;
    volume->AudioName = name;
    volume->First_Time_Name = "Voices set";
    volume->Slider = slider;
  }
  a.Activate();
  b.Activate();
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(b.value, 0.0f);
  // A volume of 0 has no finite logarithm, so the mixer is given its floor instead of the result
  // of 20 * log10(0).
  EXPECT_EQ(mixer.GetFloat("VoiceB"), engine::AudioMixer::kMinDecibels);
  EXPECT_EQ(second.GetComponent<engine::Slider>()->value, 0.0f);
  // The menu's own sliders each have a mark of their own, so each of them started at full volume.
  EXPECT_EQ(PlayerPrefsSafe::GetFloat(VolumeSettings::kMusic, -1), 1.0f);
}

TEST(MenuSettings, ValuesChosenInTheMenuAreStillStoredBySavesMadeInANight) {
  GameWorld game(GameWorld::FreshDataDir());
  // The frame rate, quality and music volume are all chosen before the menu scene is left, so its
  // widgets are gone by the time the night saves.
  ASSERT_TRUE(game.actions.Settings());
  ASSERT_TRUE(game.actions.FrameRate(90));
  ASSERT_TRUE(game.actions.Quality(0));
  ASSERT_TRUE(game.actions.Volume("music", 0.5));
  ASSERT_TRUE(game.actions.Close());
  ASSERT_TRUE(game.actions.Play());
  game.Advance(0.5);
  // A fresh save launches Night1, the night whose start has something to skip before the scene
  // opens.
  ASSERT_TRUE(game.actions.Skip());
  ASSERT_TRUE(game.AdvanceToScene("Night1", 3));

  // Something else writes over them; the menu's callbacks put the chosen values back at the next save.
  PlayerPrefsSafe::SetInt("FrameRate", 30);
  // 30 and 2 differ from the chosen 90 and 0, so finding the chosen values after the save proves
  // that the callbacks wrote them again.
  PlayerPrefsSafe::SetInt("Quality", 2);
  ASSERT_TRUE(game.actions.Pause());
  ASSERT_TRUE(game.actions.Menu());  // saves before it leaves
  EXPECT_EQ(game.SavedInt("FrameRate", 0), 90);
  // The chosen quality is itself 0, so the fallback has to be something else; 7 would show that
  // nothing was stored.
  EXPECT_EQ(game.SavedInt("Quality", 7), 0);
  EXPECT_FLOAT_EQ(PlayerPrefsSafe::GetFloat(VolumeSettings::kMusic, -1), 0.5f);
}

TEST(MenuSettings, TheVolumesReachTheNightsMixerAndItsPauseScreenSliders) {
  GameWorld game(GameWorld::FreshDataDir());
  ASSERT_TRUE(game.actions.Settings());
  ASSERT_TRUE(game.actions.Volume("effects", 0.5));
  // Half volume is 20 * log10(0.5), about -6.02 dB. The tolerance covers rounding in the float
  // logarithm.
  EXPECT_NEAR(Mixer(game, VolumeSettings::kEffects), 20 * std::log10(0.5f), 1e-4);
  ASSERT_TRUE(game.actions.Volume("master", 0));
  EXPECT_EQ(Mixer(game, VolumeSettings::kMaster), engine::AudioMixer::kMinDecibels);
  ASSERT_TRUE(game.actions.Close());
  ASSERT_TRUE(game.actions.Play());
  game.Advance(0.5);
  ASSERT_TRUE(game.actions.Skip());
  ASSERT_TRUE(game.AdvanceToScene("Night1", 3));
  // Mixer() looks the mixer up again on each call, so from here it reads the one in the night's
  // scene, which has to have taken over the menu's volumes.
  EXPECT_NEAR(Mixer(game, VolumeSettings::kEffects), 20 * std::log10(0.5f), 1e-4);
  EXPECT_EQ(Mixer(game, VolumeSettings::kMaster), engine::AudioMixer::kMinDecibels);
  // Music was left untouched and stays at 0 dB. With three different levels, a volume sent to the
  // wrong parameter would be noticed.
  EXPECT_EQ(Mixer(game, VolumeSettings::kMusic), 0.0f);

  EXPECT_FALSE(game.actions.Volume("music", 0.25)) << "the sliders are on the pause screen";
  ASSERT_TRUE(game.actions.Pause());
  ASSERT_TRUE(game.actions.Volume("music", 0.25));
  // A quarter volume is about -12.04 dB, so the pause screen's slider drives the night's mixer by
  // the same formula as the menu's.
  EXPECT_NEAR(Mixer(game, VolumeSettings::kMusic), 20 * std::log10(0.25f), 1e-4);
}

TEST(MenuSettings, TheComfortOptionsAreStoredAtOnceAndAppliedAtTheNextStart) {
  const auto dir = GameWorld::FreshDataDir();
  {
    // This game ends with the block, before another one opens the same folder. Whatever the second
    // game knows has to come from the save.
    GameWorld game(dir);
    ASSERT_TRUE(game.actions.Settings());
    for (const char* option : {"captions", "reduce flashing", "vibration off", "left-handed", "effect human"})
      ASSERT_TRUE(game.actions.Toggle(option)) << option;
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Captions", 0), 1);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Effect human", 0), 1);
    // The reference is taken once and stays bound to this world's options, so the later check
    // after a second toggle sees the change without asking again.
    const auto& comfort = engine::WorldLocal<present::PlayerOptions>();
    EXPECT_TRUE(comfort.captions);
    EXPECT_TRUE(comfort.reduceFlashing);
    EXPECT_FALSE(comfort.vibration);
    EXPECT_TRUE(comfort.leftHanded);
    EXPECT_TRUE(game.Object("Portrait")->GetComponent<engine::Jitter>()->enabled());
    // Toggling again switches the option back off. The fallback of 1 below makes sure that a 0 was
    // stored, not that the key is absent.
    ASSERT_TRUE(game.actions.Toggle("reduce flashing"));
    EXPECT_FALSE(comfort.reduceFlashing);
    EXPECT_EQ(PlayerPrefsSafe::GetInt("Reduce flashing", 1), 0);
  }
  GameWorld game(dir);
  // The options belong to a world, so the second game has its own and they are asked for anew.
  const auto& comfort = engine::WorldLocal<present::PlayerOptions>();
  EXPECT_TRUE(comfort.captions);
  EXPECT_FALSE(comfort.reduceFlashing);
  EXPECT_FALSE(comfort.vibration);
  EXPECT_TRUE(game.Object("Captions Toggle")->GetComponent<engine::Toggle>()->isOn);
  EXPECT_FALSE(game.Object("Reduce flashing Toggle")->GetComponent<engine::Toggle>()->isOn);
  EXPECT_TRUE(game.Object("Portrait")->GetComponent<engine::Jitter>()->enabled()) << "shaky nerves at start";
}

TEST(MenuSettings, ALeftHandedPlayerGetsTheOfficeControlsAndCameraButtonsMirrored) {
  GameWorld game(GameWorld::FreshDataDir());
  ASSERT_TRUE(game.actions.Settings());
  ASSERT_TRUE(game.actions.Toggle("left-handed"));
  ASSERT_TRUE(game.actions.Close());
  ASSERT_TRUE(game.actions.Play());
  game.Advance(0.5);
  ASSERT_TRUE(game.actions.Skip());
  ASSERT_TRUE(game.AdvanceToScene("Night1", 3));
  // Mirroring has to change both the anchor and the sign of the offset: anchor 1 is the right
  // edge, and -20 places the button inwards from it. A positive offset there would push it
  // outwards.
  const auto* generator = game.Object("GeneratorOffButton")->GetComponent<engine::UiRect>();
  EXPECT_EQ(generator->anchor.x, 1.0f);
  EXPECT_EQ(generator->position.x, -20.0f);
  // The camera buttons go the other way, to the left edge with a positive offset, so the two
  // groups don't end up on the same side.
  const auto* camera = game.Object("CameraButton1")->GetComponent<engine::UiRect>();
  EXPECT_EQ(camera->anchor.x, 0.0f);
  EXPECT_GT(camera->position.x, 0.0f);
  // The control still works the device.
  EXPECT_TRUE(game.actions.Generator());
  // The generator is running when the night starts, so a single press turns it off.
  EXPECT_FALSE(game.Look().generatorRunning);
}

TEST(MenuSettings, TheMenusGlitchLeavesTheSettingsScreenAlone) {
  GameWorld game(GameWorld::FreshDataDir());
  present::FramePresenter presenter(game.world);
  present::Frame frame;
  // Presents a fresh frame on each call and adds up the five distortion strengths. A sum of 0
  // means that none is active, as long as strengths are not negative.
  const auto glitch = [&] {
    presenter.Present(frame);
    const present::Effects& e = frame.effects;
    return e.digital + e.scanLineJitter + e.verticalJump + e.horizontalShake + e.colorDrift;
  };
  EXPECT_GT(glitch(), 0) << "the menu's resting scan-line jitter";
  ASSERT_TRUE(game.actions.Settings());
  EXPECT_EQ(glitch(), 0) << "nothing distorts the settings' words";
  ASSERT_TRUE(game.actions.Close());
  EXPECT_GT(glitch(), 0);
}

TEST(MenuSettings, TheScreenLabelShowsTheResolutionAndTheLinkOpensTheProjectsPage) {
  GameWorld game(GameWorld::FreshDataDir());
  EXPECT_FALSE(game.actions.Link()) << "inside the closed settings";
  ASSERT_TRUE(game.actions.Settings());
  game.Advance(0.1);
  EXPECT_EQ(game.TextOf("ResolutionLabel"), "1280x720");
  ASSERT_TRUE(game.actions.Link());
  // The whole list is compared, so opening the page twice or opening anything else as well would
  // fail.
  EXPECT_EQ(game.opened, (std::vector<std::string>{MenuSettingsBuilder::kProjectPage}));
  EXPECT_FALSE(game.actions.Play()) << "the menu's buttons are under the settings";
  ASSERT_TRUE(game.actions.Close());
  EXPECT_FALSE(game.Look().Shows(present::Screen::Settings));
  EXPECT_FALSE(game.actions.FrameRate(60)) << "the widgets went with the panel";
}

TEST(MenuSettings, AFrameRateThatIsNotOnTheListAndAQualityPastTheLastAreNotInReach) {
  GameWorld game(GameWorld::FreshDataDir());
  ASSERT_TRUE(game.actions.Settings());
  // A stored 45 is shown as 30, but a request for 45 is refused outright, because the player can
  // pick only what the list offers.
  EXPECT_FALSE(game.actions.FrameRate(45));
  // The number of names is one past the last valid index: with three names the choices are 0 to 2,
  // and this asks for 3.
  EXPECT_FALSE(game.actions.Quality(static_cast<int>(game.world.platform().QualityNames().size())));
  EXPECT_FALSE(game.actions.Volume("voices", 0.5));
  EXPECT_FALSE(game.actions.Toggle("invisibility"));
  EXPECT_EQ(game.world.platform().TargetFrameRate(), 60);
}

// Goes through the presenter and the tap input with screen coordinates, where the other tests call
// the actions directly. It therefore also checks that the drawn rows and the touched rows agree.
TEST(MenuSettings, TappingTheFrameRateListAndThenAnOptionOfTheDrawnListSetsTheFrameRate) {
  GameWorld game(GameWorld::FreshDataDir());
  ASSERT_TRUE(game.actions.Settings());
  game.Advance(1.0);
  present::FramePresenter presenter(game.world);
  present::Frame shown;
  presenter.Present(shown);
  const present::Widget* list = nullptr;
  // The list is recognised by its caption, which is "60" on a fresh save. The pointer refers into
  // the frame's widgets, so its rectangle is used before the frame is presented again.
  for (const present::Widget& w : shown.widgets)
    if (w.kind == present::WidgetKind::Dropdown && shown.Text(w.caption) == "60") list = &w;
  ASSERT_NE(list, nullptr);
  present::TapInput& input = presenter.Input();
  ASSERT_TRUE(input.Press(shown, list->rect.x + 10, list->rect.y + 10, true));
  // The open list appears in the frame presented after the tap, so the frame has to be refilled
  // before its rows can be searched.
  presenter.Present(shown);
  ASSERT_TRUE(shown.list.open);
  int option = -1;
  // Option texts sit in one array for the frame, and the open list's entries begin at firstOption.
  // The loop keeps i, the position within the list, because the row's height on screen is counted
  // from there.
  for (std::uint32_t i = 0; i < shown.list.optionCount; ++i)
    if (shown.Text(shown.listOptions[shown.list.firstOption + i]) == "30") option = static_cast<int>(i);
  ASSERT_GE(option, 0);
  const present::Rect& rows = shown.list.rect;
  // The point lies 20 below the top of the wanted row: option 0 is pressed at 20 from the list's
  // top, option 2 at two row heights plus 20.
  input.Press(shown, rows.x + 20, rows.y + static_cast<float>(option) * shown.list.rowHeight + 20, true);
  EXPECT_EQ(game.world.platform().TargetFrameRate(), 30);
}

}  // namespace
