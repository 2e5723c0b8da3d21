// ThinBrutan's visits while the lamp is off, his scream and his leaving with a sound.
#include "game/enemies/ThinBrutan.h"

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/KillerManager.h"
#include "game/night/TriggerAction.h"

void ThinBrutan::Start() {
  StartVisiting(&ThinBrutan::SpawnBrut, &ThinBrutan::CheckMonitorActive, &ThinBrutan::KillBrut,
                &ThinBrutan::Strike);
}

void ThinBrutan::SpawnBrut() {
  // The light keeps him out: the visit is put off by a whole new delay.
  if (LampOn()) {
    StartCoroutine(Spawning());
    return;
  }
  if (SpawnSound) SpawnSound->Play();
  if (ThinBrutanFigure) ThinBrutanFigure->SetActive(true);
  log().Info("Spawn ThinBrutan");
}

void ThinBrutan::CheckMonitorActive() {
  if (!LampOn()) StartUnLook();
}

void ThinBrutan::Strike() {
  StartCoroutine(IScrimak());
  KillEnemys();
}

engine::Routine ThinBrutan::IScrimak() {
  KillerManager* killer = KillerManager::singleton().Get();
  if ((killer && killer->gamePanelActive) || !Scrimak) co_return;
  Scrimak->SetActive(true);
  co_await engine::WaitForSeconds{2.0f};
  Scrimak->SetActive(false);
}

void ThinBrutan::KillBrut() {
  if (SpawnSound) SpawnSound->Stop();
  if (KillSound) KillSound->Play();
  if (ThinBrutanFigure) ThinBrutanFigure->SetActive(false);
}

// Without a threat check there is no lamp to keep him out.
bool ThinBrutan::LampOn() {
  CheckTriggersEnemys* check = CheckTriggersEnemys::singleton().Get();
  return check && check->Lamp && check->Lamp->active;
}
