// Kill, continue, win and the camera lag of a night; its slot and the spawn flag are reset by the hub.
#include "game/night/KillerManager.h"

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Enemy.h"
#include "game/menu/PlayNight.h"
#include "game/menu/TimeHold.h"
#include "game/night/MonitorTurn.h"
#include "game/night/NightTime.h"
#include "game/night/StaticReset.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"

namespace {

// Moves a night between running, kill screen, safe mode and win. gamePanelActive marks that a kill
// or win screen has ended play and blocks both Kill and Win, so the first to come decides;
// killScreenUp marks the kill case alone, which UnKill can take back. Kill stops the clock, UnKill
// restarts it and opens safe mode, and the clock's end event leads to Win. LagCamera delays a
// callback behind a camera fault while the monitor is in use.
constexpr float kSafeModeSeconds = 5;
constexpr float kWinFadeSeconds = 1;

struct KillerManagerState {
  engine::Handle<KillerManager> singleton;
  engine::Multicast<const NightEvent&> events;
  engine::Callback<> clear = engine::Callback<>::Shared([] {
    KillerManager::singleton().Reset();
    Enemy::ActivateSpawn() = true;
    // Retry night and Menu leave from a kill screen: the next scene's time runs from its start.
    if (TimeHold::IsHeld(TimeHold::Reason::KillScreen)) TimeHold::Set(TimeHold::Reason::KillScreen, false);
  });
};

KillerManagerState& State() {
  return engine::WorldLocal<KillerManagerState>();
}

}  // namespace

engine::Handle<KillerManager>& KillerManager::singleton() {
  return State().singleton;
}

engine::Multicast<const NightEvent&>& KillerManager::Events() {
  return State().events;
}

void KillerManager::Raise(NightEvent::Kind kind, Enemies::Enemy killer) {
  const NightTime* clock = NightTime::singleton().Get();
  State().events.Invoke(NightEvent{kind, killer, clock ? clock->Shown() : engine::DateTime::MinValue()});
}

void KillerManager::Start() {
  singleton() = this;
  StaticReset::Register(State().clear);
  NightTime::onTimeEnd().Add(engine::Callback<>::Bind(this, &KillerManager::Win));
}

void KillerManager::OnDestroy() {
  HoldNight(false);
}

void KillerManager::Kill(Enemies::Enemy EnemyType) {
  if (gamePanelActive || SafeMod) return;
  gamePanelActive = true;
  killScreenUp = true;
  if (NightTime* clock = NightTime::singleton().Get()) clock->StopTimer();
  SpawnKillScrim(EnemyType);
  // However long the player reads the kill screen, the night waits: a continue finds it as it was.
  HoldNight(true);
  log().Info("Game Over");
  Raise(NightEvent::Kind::Kill, EnemyType);
}

void KillerManager::HoldNight(bool hold) {
  if (TimeHold::IsHeld(TimeHold::Reason::KillScreen) != hold) TimeHold::Set(TimeHold::Reason::KillScreen, hold);
}

int KillerManager::KillPanelIndex(Enemies::Enemy EnemyType) {
  // Scene data lays the screens out in screen order, which is not the order of the kinds.
  switch (EnemyType) {
    case Enemies::Enemy::Varnok:
      return 0;
    case Enemies::Enemy::John:
      return 1;
    case Enemies::Enemy::Quorrin:
      return 2;
    case Enemies::Enemy::Dominik:
      return 3;
    case Enemies::Enemy::Entity:
      return 4;
  }
  // Reached only by a value outside the listed kinds; SpawnKillScrim then shows no screen and
  // keeps the old index.
  return -1;
}

void KillerManager::SpawnKillScrim(Enemies::Enemy EnemyType) {
  const int index = KillPanelIndex(EnemyType);
  if (index < 0) return;
  SetPanelActive(PanelKill, index, true);
  // Remembered so that UnKill hides the same screen.
  killpanelnum = index;
}

void KillerManager::UnKill() {
  // Outside a kill screen a continue would start a second series of clock ticks (or lift the win).
  if (!killScreenUp) return;
  killScreenUp = false;
  gamePanelActive = false;
  SafeMod = true;
  SetPanelActive(PanelKill, killpanelnum, false);
  HoldNight(false);
  if (NightTime* clock = NightTime::singleton().Get()) clock->StartTimer(true);
  log().Info("Game UnOver");
  Raise(NightEvent::Kind::Continue);
  Invoke("SafeModTurn", kSafeModeSeconds, &KillerManager::SafeModTurn);
}

void KillerManager::SafeModTurn() {
  SafeMod = false;
}

void KillerManager::Win() {
  if (gamePanelActive) return;
  gamePanelActive = true;
  Enemy::ActivateSpawn() = false;
  FadeVolume(BackGroundSound, 0);
  FadeVolume(WinSound, 1);
  const int night = PlayNight::_SceneNumber();
  if (night < PlayNight::kLastNight) {
    PlayerPrefsSafe::SetInt("currentNight", night + 1);
  } else {
    PlayerPrefsSafeX::SetBool("GameWin", true);
  }
  if (PanelWin) PanelWin->SetActive(true);
  log().Info("Game Win");
  Raise(NightEvent::Kind::Win);
}

void KillerManager::LagCamera(float time, engine::Callback<> KillVoid) {
  if (MonitorTurn::MonitorActive()) {
    StartCoroutine(LagCameraEffect(time, std::move(KillVoid)));
  } else {
    KillVoid();
  }
}

// The parameters are taken by value because the routine resumes after its caller has returned,
// when a reference could dangle.
engine::Routine KillerManager::LagCameraEffect(float time, engine::Callback<> KillVoid) {
  if (ScreenBackGround) ScreenBackGround->SetActive(false);
  if (LagCameraSound) LagCameraSound->Play();
  co_await engine::WaitForSeconds{time};
  if (ScreenBackGround) ScreenBackGround->SetActive(true);
  KillVoid();
}

void KillerManager::SetPanelActive(const std::vector<engine::GameObject*>& panels, int index, bool active) {
  // With five panels, indexes 0 to 4 pass; a null entry is skipped on the next line.
  if (index < 0 || static_cast<std::size_t>(index) >= panels.size()) return;
  if (engine::GameObject* panel = panels[static_cast<std::size_t>(index)]) panel->SetActive(active);
}

void KillerManager::FadeVolume(engine::AudioSource* source, float to) {
  if (source) world().tweens().Volume(*source, to, kWinFadeSeconds);
}
