// The portrait, music, voice line and full-screen glitch of the menu, with the timings they run at.
#include "scenes/MenuAtmosphereBuilder.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/LocalizedClip.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "engine/fx/Jitter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Image.h"
#include "game/menu/ActivateHumanEffect.h"
#include "game/menu/BrutanOnMenu.h"
#include "game/menu/MusicScene.h"
#include "game/menu/VoiceEnd.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuSounds.h"
#include "scenes/UiKit.h"

namespace {

// The portrait shows a plain picture and, every 4 to 9 seconds, an enemy for a third of a second.
constexpr float kSwitchMin = 4.0f;
constexpr float kSwitchMax = 9.0f;
constexpr float kEnemyShown = 0.35f;
constexpr float kBetweenTracks = 4.0f;

// Portrait copies the whole array into BrutanEnemies, so a picture added here joins the flashes
// with no other change.
constexpr const char* kEnemyPictures[] = {
    "Portrait/Varnok",          "Portrait/Dominik",    "Portrait/John",
    "Portrait/FatBrutan",       "Portrait/ThinBrutan", "Portrait/ScaryBrutan",
    "Portrait/ImportantBrutan", "Portrait/Quorrin",
};

}  // namespace

// Needs parts.canvas, which Portrait dereferences, so MenuScene::MakeTitle has to run first. What
// it leaves in parts (the two glitch effects, the portrait, the music) is read by the button and
// settings builders that follow.
void MenuAtmosphereBuilder::Build(MenuParts& parts) {
  // Comes ahead of the steps that ask for sounds by name. MenuScene::Build makes the same call
  // before this one, so it runs twice in one build of the menu.
  MenuSounds::RegisterClips();
  GlitchEffects(parts);
  Portrait(parts);
  Music(parts);
  Voice(parts);
}

void MenuAtmosphereBuilder::GlitchEffects(MenuParts& parts) {
  engine::GameObject& effects = parts.scene.CreateObject("GlitchEffects");
  parts.digitalGlitch = &effects.AddComponent<engine::DigitalGlitch>();
  parts.analogGlitch = &effects.AddComponent<engine::AnalogGlitch>();
  // A faint scan-line jitter is the menu's resting state; each glitch sequence comes back to it.
  parts.analogGlitch->scanLineJitter = 0.05f;
}

void MenuAtmosphereBuilder::Portrait(MenuParts& parts) {
  // Anchor and pivot are both the top right corner: the right edge stands 40 in from the canvas's
  // right, and the picture reaches from 136 to 516 down (136 + 380).
  engine::GameObject& portrait =
      UiKit::Backdrop(*parts.canvas, "Portrait", {{1, 0}, {1, 0}, {-40, 136}, {300, 380}}, "Portrait/Picture",
                      engine::Color::White(), 1);
  parts.portrait = &portrait;
  auto& flashing = portrait.AddComponent<BrutanOnMenu>();
  flashing.SwitchBrut = &MenuSounds::Make(portrait, "Menu/PortraitSwitch");
  flashing.TimeSwitchMin = kSwitchMin;
  flashing.TimeSwitchMax = kSwitchMax;
  flashing.TimeSwitchDelay = kEnemyShown;
  // Dereferenced below without a check, so the portrait has to be made by a call that gives it an
  // Image, as Backdrop does.
  flashing.Brutan = portrait.GetComponent<engine::Image>();
  // The same name as the picture given to Backdrop above; change both together, or the portrait
  // starts with one plain picture and goes on with another.
  flashing.DefaultBrutan = "Portrait/Picture";
  flashing.BrutanEnemies.assign(std::begin(kEnemyPictures), std::end(kEnemyPictures));
  flashing.Brutan->ahead = flashing.BrutanEnemies;

  // Shaky nerves: the portrait trembles while the "Effect human" option is on.
  auto& jitter = portrait.AddComponent<engine::Jitter>();
  jitter.amplitude = 0.01f;
  jitter.frequency = 12.0f;
  // Starts switched off. The settings' SetJitter finds this component through parts.portrait and
  // turns it on or off with the option.
  jitter.SetEnabled(false);
  portrait.AddComponent<ActivateHumanEffect>().EffectHuman = &jitter;
}

void MenuAtmosphereBuilder::Music(MenuParts& parts) {
  engine::GameObject& object = parts.scene.CreateObject("MenuMusic");
  engine::AudioSource& source = MenuSounds::Make(object, "Menu/Theme1");
  auto& music = object.AddComponent<MusicScene>();
  music.delayMusic = kBetweenTracks;
  music.MusicSource = &source;
  auto& library = engine::AudioClipLibrary::Current();
  music.MusicClips = {library.Find("Menu/Theme1"), library.Find("Menu/Theme2")};
  // MenuScene::MakeButtons hands this source on to PlayNight, so the music has to be made before
  // the buttons.
  parts.music = &source;
}

// The source, its localized clip and VoiceEnd share one object, and nothing of it goes into parts:
// no later builder depends on the voice.
void MenuAtmosphereBuilder::Voice(MenuParts& parts) {
  engine::GameObject& object = parts.scene.CreateObject("VoiceLine");
  engine::AudioSource& source = MenuSounds::Make(object, "");
  auto& clip = object.AddComponent<engine::LocalizedClip>();
  auto& voice = object.AddComponent<VoiceEnd>();
  voice.Voice = &source;
  voice.VoiceLocaliz = &clip;
}
