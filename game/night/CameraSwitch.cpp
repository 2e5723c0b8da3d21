// Camera switching: the feed changes first (while lastCamera still names the old one), then the places.
#include "game/night/CameraSwitch.h"

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "game/night/EnemyPlace.h"
#include "game/night/StaticReset.h"

namespace {

struct CameraSwitchState {
  CameraSwitch::DelSwitchCamera switchCamera;
  int lastCamera = 0;
  engine::Callback<> clear = engine::Callback<>::Shared([] {
    CameraSwitch::SwitchCamera().Clear();
    CameraSwitch::lastCamera() = 0;
  });
};

CameraSwitchState& State() {
  return engine::WorldLocal<CameraSwitchState>();
}

// The element at `index`, or null when the index is outside the array (a scene-data error: that part of
// the switch is skipped).
template <class T>
T* At(const std::vector<T*>& items, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
  return items[static_cast<std::size_t>(index)];
}

}  // namespace

CameraSwitch::DelSwitchCamera& CameraSwitch::SwitchCamera() {
  return State().switchCamera;
}

int& CameraSwitch::lastCamera() {
  return State().lastCamera;
}

void CameraSwitch::Start() {
  SwitchCamera().Add(engine::Callback<int>::Bind(this, &CameraSwitch::SwitchScreenCamera));
  SwitchCamera().Add(engine::Callback<int>::Bind(this, &CameraSwitch::SwitchEnemyPlace));
  StaticReset::Register(State().clear);
}

void CameraSwitch::SwitchCameraOn(int number) {
  if (SoundSwitchCamera) SoundSwitchCamera->Play();
  SwitchCamera().Invoke(number);
}

void CameraSwitch::SwitchScreenCamera(int number) {
  if (auto* shown = At(ScreenCameras, lastCamera())) shown->SetActive(false);
  if (auto* next = At(ScreenCameras, number)) next->SetActive(true);
}

void CameraSwitch::SwitchEnemyPlace(int number) {
  const int last = lastCamera();
  if (number != last) {
    if (auto* left = At(enemyPlace, last)) left->UnChangeEnemyPlace();
  }
  if (number != 0 && number != last) {
    if (auto* chosen = At(enemyPlace, number)) chosen->ChangeEnemyPlace();
  }
  lastCamera() = number;
}
