// What the builders of the menu scene share while they assemble it: the scripts and screens made so far.
#pragma once

namespace engine {
class AnalogGlitch;
class AudioMixer;
class AudioSource;
class DigitalGlitch;
class GameObject;
class Scene;
}  // namespace engine

class ActionsForStart;
class LanguageChoice;
class PauseGame;
class PlayNight;
class SceneControls;
class WidgetControls;

struct MenuParts {
  explicit MenuParts(engine::Scene& s) : scene(s) {}

  engine::Scene& scene;
  engine::GameObject* canvas = nullptr;
  SceneControls* controls = nullptr;
  WidgetControls* widgets = nullptr;
  PlayNight* playNight = nullptr;
  // The settings' Activate calls and every other "apply the remembered value" of the menu's start.
  ActionsForStart* onStart = nullptr;
  engine::AudioMixer* mixer = nullptr;
  LanguageChoice* language = nullptr;
  engine::AudioSource* music = nullptr;
  // The full-screen glitch effects the menu's buttons drive.
  engine::DigitalGlitch* digitalGlitch = nullptr;
  engine::AnalogGlitch* analogGlitch = nullptr;
  // The main screen's column of buttons and the portrait beside it.
  engine::GameObject* mainScreen = nullptr;
  engine::GameObject* portrait = nullptr;
};
