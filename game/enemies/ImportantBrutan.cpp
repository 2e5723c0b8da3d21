// ImportantBrutan's visit, its camera blackout and its leaving behind a short camera lag.
#include "game/enemies/ImportantBrutan.h"

#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "game/night/EnemyPlace.h"
#include "game/night/KillerManager.h"
#include "game/night/MonitorTurn.h"

void ImportantBrutan::Start() {
  EnemyPlace::importantBrutan() = this;
  StartVisiting(&ImportantBrutan::SpawnBrut, &ImportantBrutan::CheckMonitorActive, &ImportantBrutan::KillBrut,
                &ImportantBrutan::Strike);
}

void ImportantBrutan::SpawnBrut() {
  if (ImportantBrut) ImportantBrut->SetActive(true);
  EnemyPlace::Active_ImportantBrutan() = true;
  log().Info("Spawn ImportantBrutan");
}

// Nothing re-decides this during the visit: the moment it arrives settles how the visit ends.
void ImportantBrutan::CheckMonitorActive() {
  if (MonitorTurn::MonitorActive()) {
    StartUnLook();
  } else {
    StartLook();
  }
}

void ImportantBrutan::Strike() {
  StartCoroutine(DeactivateCameras());
  KillEnemys();
}

engine::Routine ImportantBrutan::DeactivateCameras() {
  if (Cameras) Cameras->SetActive(false);
  co_await engine::WaitForSeconds{TimeDeactiveCameras};
  if (Cameras) Cameras->SetActive(true);
}

void ImportantBrutan::KillBrut() {
  if (KillerManager* killer = KillerManager::singleton().Get()) {
    killer->LagCamera(0.3f, engine::Callback<>::Weak(this, [this] {
                        if (ImportantBrut) ImportantBrut->SetActive(false);
                      }));
  }
  EnemyPlace::Active_ImportantBrutan() = false;
}
