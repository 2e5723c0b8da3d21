// Marks a camera's button on the monitor's map: the camera it chooses, and the feed picture whose loss
// it shows.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"

namespace present {

// The presenter marks the button `selected` while the player at the monitor has its camera chosen, and
// `signalLost` while `picture` (that camera's feed picture) is disabled.
class CameraButtonMark : public engine::Component {
 public:
  int place = 0;
  engine::Handle<engine::Image> picture;
};

}  // namespace present
