// What the builders of one night scene share while they assemble it: the values and the objects made so far.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "scenes/NightConfig.h"
#include "scenes/present/EnemyKind.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class LocalizedText;
class Scene;
class Text;
class Transform;
class UiRect;
}  // namespace engine

class ActivationEvents;
class CameraSwitch;
class CheckTriggersEnemys;
class ContinueOffer;
class DominikTrigger;
class EnemyPlace;
class GeneratorTrigger;
class JohnTrigger;
class KillerManager;
class MonitorTurn;
class NightTime;
class PlayNight;
class QuorTrigger;
class SceneControls;
class TriggerAction;

// Objects whose active flag mirrors a state of the night (lamp on, player at the armchair, camera k
// chosen). Scene data cannot test a condition, but a child is active in the hierarchy only while it and
// its parent are: a marker under a figure whose own flag follows the lamp is active exactly while that
// figure is shown in the light, and its ActivationEvents then start the enemy's countdown.
struct Mirror {
  std::vector<engine::GameObject*> shownWhenOn;
  std::vector<engine::GameObject*> shownWhenOff;

  void Set(bool on) const;
  // Adds the two directions to a pair of event lists (run first on, then off).
  void BindTo(engine::EventList<>& turnOn, engine::EventList<>& turnOff) const;
};

struct NightParts {
  NightParts(engine::Scene& s, const NightConfig& c) : scene(s), config(c) {}

  // The layers of the night's screen, bottom to top.
  static constexpr int kHudLayer = 0;
  static constexpr int kTipLayer = 5;
  static constexpr int kScreamLayer = 10;
  static constexpr int kEventLayer = 20;
  static constexpr int kEndLayer = 30;
  static constexpr int kPauseLayer = 40;
  static constexpr int kHowToLayer = 45;
  static constexpr int kTransitionLayer = 100;

  engine::Scene& scene;
  const NightConfig& config;

  // Scripts of the night.
  NightTime* clock = nullptr;
  KillerManager* killer = nullptr;
  CheckTriggersEnemys* checker = nullptr;
  CameraSwitch* cameraSwitch = nullptr;
  MonitorTurn* monitorTurn = nullptr;
  GeneratorTrigger* generator = nullptr;
  TriggerAction* lamp = nullptr;
  JohnTrigger* dog = nullptr;
  DominikTrigger* call = nullptr;
  QuorTrigger* buy = nullptr;
  PlayNight* playNight = nullptr;
  SceneControls* controls = nullptr;

  // Places by number (0 the office) and the feed of each camera (0 the monitor with no camera).
  std::vector<EnemyPlace*> places;
  std::vector<engine::GameObject*> feeds;
  engine::GameObject* offstage = nullptr;  // figures of place numbers no camera shows
  engine::GameObject* canvas = nullptr;
  engine::GameObject* screenBackGround = nullptr;
  engine::GameObject* cameras = nullptr;  // the camera system a blackout takes down
  engine::GameObject* lampLight = nullptr;
  engine::GameObject* monitor = nullptr;      // the screen on the desk that shows the chosen feed
  engine::GameObject* monitorPose = nullptr;  // where the eye looks at the monitor from
  engine::GameObject* darkVisitor = nullptr;  // the office figure of the one who comes only in the dark
  engine::GameObject* pausePanel = nullptr;
  engine::GameObject* scream = nullptr;      // the scream of the one who comes in the dark
  engine::GameObject* eventPanel = nullptr;  // the random event's announcement
  engine::LocalizedText* eventText = nullptr;
  // The office's controls and the monitor's way back to the armchair.
  engine::Button* toMonitorButton = nullptr;
  engine::Button* toArmchairButton = nullptr;
  engine::Button* generatorOffButton = nullptr;
  engine::Button* generatorOnButton = nullptr;
  engine::Button* pauseButton = nullptr;
  engine::Button* howToButton = nullptr;  // on the pause screen: opens the page of how to survive
  // The kill screens' buttons and the offers on them: the continue, and the lucky toss's own.
  engine::GameObject* killControls = nullptr;
  ContinueOffer* continueOffer = nullptr;
  ContinueOffer* luckyOffer = nullptr;
  // What a left-handed player gets mirrored left to right (see MirroredLayout).
  std::vector<engine::UiRect*> mirrored;

  // The office doors the roaming enemies come through.
  engine::Transform* leftDoor = nullptr;
  engine::AudioSource* leftDoorSound = nullptr;
  engine::Transform* rightDoor = nullptr;
  engine::AudioSource* rightDoorSound = nullptr;
  // Points of the office that sounds come from where nothing is seen (SoundMark): the vent high in the
  // back wall, and the dark behind the armchair.
  engine::GameObject* vent = nullptr;
  engine::GameObject* behindArmchair = nullptr;

  // The night's states as mirrors, filled while the scene is built and bound at the end.
  Mirror atMonitor;                  // on: facing the monitor
  Mirror power;                      // on: the generator runs
  Mirror lampOn;                     // on: the lamp is lit
  std::vector<Mirror> cameraChosen;  // by place: on while that camera's feed is chosen

  // The root for a group of objects, made on first use.
  engine::GameObject& Group(const std::string& name);
  // The parent a figure of `place` stands under: the place itself, or offstage past the last camera.
  engine::GameObject& FigureParent(int place);
  // A figure (FigureMark) of `who` at `place`, hidden; office figures stand at `officeSpot`.
  engine::GameObject& MakeFigure(present::EnemyKind who, int place, engine::Vec2 feedSpot,
                                 engine::Vec3 officeSpot);
  // A marker child under `figure` whose events run as it comes into play and leaves it.
  ActivationEvents& MakeMarker(engine::GameObject& figure, const std::string& name, bool startsActive);
};
