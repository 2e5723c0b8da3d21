// The menu portrait that keeps flashing to a random enemy picture with a switch sound.
#include "game/menu/BrutanOnMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"

// Enabling the portrait starts one endless coroutine: a random wait, a random picture with its
// sound, a fixed hold, then the default picture again. With an empty list it never starts, so the
// pick has an entry to choose.
void BrutanOnMenu::OnEnable() {
  if (BrutanEnemies.empty()) {
    log().Info("BrutanOnMenu: no enemy pictures; the portrait stays as it is");
    return;
  }
  StartCoroutine(TurnEnemyBrut());
}

engine::Routine BrutanOnMenu::TurnEnemyBrut() {
  for (;;) {
    co_await engine::WaitForSeconds{world().random().Range(TimeSwitchMin, TimeSwitchMax)};
    const int pick = world().random().Range(0, static_cast<int>(BrutanEnemies.size()));
    if (Brutan) Brutan->SetSprite(BrutanEnemies[static_cast<std::size_t>(pick)]);
    if (SwitchBrut) SwitchBrut->Play();
    co_await engine::WaitForSeconds{TimeSwitchDelay};
    // No pick is remembered, so the same enemy can come twice running.
    if (Brutan) Brutan->SetSprite(DefaultBrutan);
  }
}
