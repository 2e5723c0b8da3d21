// Starts the game over at night 1, leaving the game-won mark alone.
#pragma once

#include "engine/object/Component.h"

namespace engine {
class LocalizedText;
}

class ResetGameScore : public engine::Component {
 public:
  // The menu's night label.
  engine::LocalizedText* NightNum = nullptr;

  // Into the store only; the file follows at the next save. A save file that cannot be read is moved
  // aside first and the store saved at once: starting over is the player's way out of it.
  void Reset();
};
