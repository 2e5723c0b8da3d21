// Switches the monitor's camera feed and tells the camera places which one is watched.
#pragma once

#include <vector>

#include "engine/core/Multicast.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class EnemyPlace;

class CameraSwitch : public engine::Component {
 public:
  using DelSwitchCamera = engine::Multicast<int>;

  engine::AudioSource* SoundSwitchCamera = nullptr;
  // Feed i of camera i; feed 0 is the monitor with no camera chosen.
  std::vector<engine::GameObject*> ScreenCameras;
  // The place of camera i, the same places in the same order as the threat check's; 0 is the office.
  std::vector<EnemyPlace*> enemyPlace;
  // A started switcher's SwitchScreenCamera, then its SwitchEnemyPlace.
  static DelSwitchCamera& SwitchCamera();
  // The camera shown now; 0 at the armchair.
  static int& lastCamera();

  void Start() override;

  // A camera button: the click, then the switch.
  void SwitchCameraOn(int number);
  // Numbers outside the arrays skip the part of the switch that would index them.
  void SwitchScreenCamera(int number);
  void SwitchEnemyPlace(int number);
};
