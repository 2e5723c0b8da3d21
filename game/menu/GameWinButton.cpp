// Shows a menu element only once the whole game has been won.
#include "game/menu/GameWinButton.h"

#include "engine/object/GameObject.h"
#include "game/save/PlayerPrefsSafe.h"

void GameWinButton::Start() {
  if (PlayerPrefsSafe::GetInt("GameWin", 0) != 1) gameObject().SetActive(false);
}
