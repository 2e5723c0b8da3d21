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

  // Into the store only; the file follows at the next save.
  void Reset();
};
