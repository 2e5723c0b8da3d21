// Launches the stored night from the menu, returns from a night to the menu, reloads the current night.
#pragma once

#include <string>

#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class Log;
}  // namespace engine

class PlayNight : public engine::Component {
 public:
  // The number of the night this scene is (1 to 5 in night scenes).
  int SceneNumber = 0;
  // True in night scenes (OnPlayNight returns to the menu), false in the menu (it launches the night).
  bool BaseScene = false;
  // Carries the localized night label with its "Index" parameter.
  engine::GameObject* NightText = nullptr;
  // Played before night 1 instead of loading the night at once.
  engine::GameObject* CutScene = nullptr;
  // The menu music, silenced while the cut scene plays.
  engine::AudioSource* BackgroundMusic = nullptr;

  // SceneNumber of the night-launch object that started last: the night being played.
  static int& _SceneNumber();
  // The stored night number as read by the last night-launch start (1 after a start-over).
  static int& currentNight();

  void Start() override;

  // The menu's play button: the cut scene before night 1, otherwise the night itself.
  void CutSceneOrPlay();
  void OnPlayNight();
  void ReLoad();
  // The win screen's first button: saves, then loads the night after this one (this one again after
  // the last), as ReLoad does.
  void NextNight();
  void TestScene();

  static std::string NightSceneName(int night);
  // The last night of the game.
  static constexpr int kLastNight = 5;
  // The stored "currentNight", read as the nearest of the nights 1 to kLastNight with a line in `log`
  // when the save holds another number (a hand-edited save), so that Play always has a night to play.
  static int StoredNight(engine::Log& log);

 private:
  void ShowNightNumber();
};
