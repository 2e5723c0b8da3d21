// Launches the stored night from the menu, returns from a night to the menu, reloads the current night.
#include "game/menu/PlayNight.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/ui/LocalizedText.h"
#include "game/menu/SceneTransition.h"
#include "game/night/StaticReset.h"
#include "game/save/JSONController.h"
#include "game/save/PlayerPrefsSafe.h"

namespace {

// Rewritten by every night-launch start, so no reset callback is needed.
struct PlayNightState {
  int _SceneNumber = 0;
  int currentNight = 0;
};

PlayNightState& State() {
  return engine::WorldLocal<PlayNightState>();
}

// The night's way out saves first, starts the load second and resets the static state last, while the
// old scene still runs for the frames the load takes. Without a save controller nothing happens, so
// no progress is lost by leaving unsaved.
bool SaveBeforeLeaving(engine::Log& log, const char* what) {
  Core::JSONController* controller = Core::JSONController::singleton().Get();
  if (!controller) {
    log.Info(fmt::format("PlayNight: no save controller; {} is skipped", what));
    return false;
  }
  controller->Save_JSON();
  return true;
}

}  // namespace

int& PlayNight::_SceneNumber() {
  return State()._SceneNumber;
}

int& PlayNight::currentNight() {
  return State().currentNight;
}

std::string PlayNight::NightSceneName(int night) {
  return fmt::format("Night{}", night);
}

int PlayNight::StoredNight(engine::Log& log) {
  const int stored = PlayerPrefsSafe::GetInt("currentNight", 1);
  const int night = std::clamp(stored, 1, kLastNight);
  if (night != stored) {
    log.Info(fmt::format("PlayNight: the stored night {} is not one of 1 to {}; night {} is played", stored,
                         kLastNight, night));
  }
  return night;
}

void PlayNight::Start() {
  _SceneNumber() = SceneNumber;
  currentNight() = StoredNight(log());
  ShowNightNumber();
}

void PlayNight::ShowNightNumber() {
  if (!NightText) return;
  auto* label = NightText->GetComponent<engine::LocalizedText>();
  if (!label) return;
  label->SetParameter("Index", fmt::format("{}", currentNight()));
  label->Apply();
}

void PlayNight::CutSceneOrPlay() {
  if (currentNight() != 1) {
    OnPlayNight();
    return;
  }
  if (CutScene) CutScene->SetActive(true);
  if (BackgroundMusic) BackgroundMusic->SetEnabled(false);
}

void PlayNight::OnPlayNight() {
  if (!BaseScene) {
    SceneTransition::SwitchToScene(NightSceneName(currentNight()));
    return;
  }
  if (!SaveBeforeLeaving(log(), "the return to the menu")) return;
  world().scenes().LoadAsync("BaseMenu");
  StaticReset::Reset();
}

void PlayNight::ReLoad() {
  if (!SaveBeforeLeaving(log(), "the reload")) return;
  world().scenes().LoadAsync(world().scenes().ActiveSceneName());
  StaticReset::Reset();
}

void PlayNight::NextNight() {
  if (!SaveBeforeLeaving(log(), "the next night")) return;
  const int next = SceneNumber >= 1 && SceneNumber < kLastNight ? SceneNumber + 1 : SceneNumber;
  world().scenes().LoadAsync(next >= 1 ? NightSceneName(next) : world().scenes().ActiveSceneName());
  StaticReset::Reset();
}

void PlayNight::TestScene() {
  SceneTransition::SwitchToScene("Test");
}
