// Shows a menu element only once the whole game has been won.
#pragma once

#include "engine/object/Component.h"

class GameWinButton : public engine::Component {
 public:
  void Start() override;
};
