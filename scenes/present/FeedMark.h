// Marks a camera feed object of the monitor (an element of CameraSwitch.ScreenCameras): the place it shows.
#pragma once

#include "engine/math/Vec3.h"
#include "engine/object/Component.h"

namespace present {

class FeedMark : public engine::Component {
 public:
  // Place 0 is the office: its feed is the monitor's idle picture. Place i shows camera place i with the
  // figures of that place. An Image on the same object is the feed picture: while that Image is
  // disabled the feed shows lost signal. The first active feed is the one on the monitor.
  // The feed's corner label is the term "Camera/Label" with the place as its "Index".
  int place = 0;
  // Where the camera's room lies from the office, in the office's metres: what happens there is heard
  // through the walls from this point while the monitor does not show it.
  engine::Vec3 heardFrom{};
};

}  // namespace present
