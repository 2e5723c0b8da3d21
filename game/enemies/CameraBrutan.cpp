// The shared spawn step, place bookkeeping and move helpers of the camera enemies.
#include "game/enemies/CameraBrutan.h"

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "game/night/CameraSwitch.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/EnemyPlace.h"
#include "game/night/KillerManager.h"

// SpawnBrut and KillBrut are virtual, so the spawn action and the KillEnemy callback both reach
// the derived enemy's override. Spawning() calls Spawn after its delay and only logs a warning if
// it is unset.
void CameraBrutan::Iniz() {
  Activate();
  // The guard keeps an enemy with too few places out of the draw, which could never end.
  Spawn = [this] {
    if (EnoughPlaces()) SpawnBrut();
  };
  StartCoroutine(Spawning());
  KillEnemy.Add(engine::Callback<>::Bind(this, &CameraBrutan::KillBrut));
}

void CameraBrutan::SpawnBrut() {
  SpawnStep();
}

void CameraBrutan::KillBrut() {
  ShowFigure(lastPosBrut, false);
}

// Expects randpos to equal lastPosBrut on entry, as Arrive leaves them; if they already differ,
// the loop draws nothing and randpos is used as it stands. With four figures the draw is Range(1,
// 3), so an enemy at 1 can only go to 2.
void CameraBrutan::SpawnStep() {
  ShowFigure(lastPosBrut, false);
  if (!EnoughPlaces()) return;
  const int n = static_cast<int>(BrutOnCameras.size());
  // Places 0 (the office) and n - 1 never come out of this draw.
  while (randpos == lastPosBrut) randpos = world().random().Range(1, n - 1);
  // The old place is lost here, so an override that must clear a flag there does so before calling
  // SpawnStep.
  lastPosBrut = randpos;
  if (Watched(randpos)) LagCamera(0.3f);
}

// The error is logged once per enemy; later calls just return false.
bool CameraBrutan::EnoughPlaces() {
  if (BrutOnCameras.size() >= kMinPlaces) return true;
  if (!placesReported) {
    placesReported = true;
    log().Error(fmt::format("{} has {} places, a camera enemy needs at least {}; it stays away",
                            gameObject().name, BrutOnCameras.size(), kMinPlaces));
  }
  return false;
}

engine::GameObject* CameraBrutan::Figure(int place) const {
  if (place < 0 || place >= static_cast<int>(BrutOnCameras.size())) return nullptr;
  return BrutOnCameras[static_cast<std::size_t>(place)];
}

// Does nothing for a place out of range or a null entry in BrutOnCameras.
void CameraBrutan::ShowFigure(int place, bool shown) const {
  if (engine::GameObject* figure = Figure(place)) figure->SetActive(shown);
}

EnemyPlace* CameraBrutan::PlaceAt(int place) {
  CheckTriggersEnemys* check = CheckTriggersEnemys::singleton().Get();
  if (!check || place < 0 || place >= static_cast<int>(check->EnemyPlaces.size())) return nullptr;
  return check->EnemyPlaces[static_cast<std::size_t>(place)];
}

void CameraBrutan::MarkPlace(bool EnemyPlace::*flag, int place, bool present) {
  if (EnemyPlace* at = PlaceAt(place)) at->*flag = present;
}

bool CameraBrutan::Watched(int place) {
  return place == CameraSwitch::lastCamera();
}

// Without a KillerManager the action never runs, so HideAfterLag then leaves the figure up until
// the next SpawnStep hides it.
void CameraBrutan::LagCamera(float time, std::function<void()> action) {
  KillerManager* killer = KillerManager::singleton().Get();
  if (!killer) return;
  killer->LagCamera(time, action ? engine::Callback<>::Weak(this, std::move(action)) : engine::Callback<>{});
}

void CameraBrutan::HideAfterLag(bool keepOfficeFigure) {
  // lastPosBrut is read when the lag ends: the enemy may have moved on by then.
  LagCamera(0.5f, [this, keepOfficeFigure] {
    if (!(keepOfficeFigure && lastPosBrut == 0)) ShowFigure(lastPosBrut, false);
  });
}

void CameraBrutan::MoveOn(std::string_view moveLine, bool restartUnlook) {
  // Counted before SpawnBrut, whose overrides compare lastMoves with their CountMoves: with
  // CountMoves 3, the third move already spawns in the office.
  lastMoves += 1;
  // Must precede SpawnBrut, which overwrites randpos; SpawnStep lags the feed of the new place
  // itself.
  if (Watched(randpos)) LagCamera(0.3f);
  SpawnBrut();
  log().Info(moveLine);
  if (restartUnlook) StartUnLook();
}

// Hides nothing: the figure stays until the SpawnStep that follows the new delay.
void CameraBrutan::StartOver() {
  lastMoves = 0;
  StartCoroutine(Spawning());
}

void CameraBrutan::KillPlayer(Enemies::Enemy kind) const {
  if (KillerManager* killer = KillerManager::singleton().Get()) killer->Kill(kind);
}

void CameraBrutan::LogSpawn(std::string_view line) const {
  log().Info(fmt::format("{}{}", line, randpos));
}

void CameraBrutan::Arrive(bool EnemyPlace::*flag, std::string_view spawnLine) {
  ShowFigure(randpos, true);
  if (flag) MarkPlace(flag, randpos, true);
  // Set again because an override may have changed randpos since SpawnStep, for example to 0;
  // otherwise the next hide would hit the wrong figure.
  lastPosBrut = randpos;
  if (randpos == 0) CheckSoon();
  LogSpawn(spawnLine);
}

void CameraBrutan::Check() {
  CheckTriggersEnemys::CheckIfRunning();
}

void CameraBrutan::CheckSoon() {
  Invoke("Check", 0.1f, &CameraBrutan::Check);
}
