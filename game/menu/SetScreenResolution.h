// Asks for full screen at the current resolution and shows that resolution as "<width>x<height>".
#pragma once

#include "engine/object/Component.h"

namespace engine {
class Text;
}

class SetScreenResolution : public engine::Component {
 public:
  engine::Text* text = nullptr;

  void Start() override;

  void SetScreen();
};
