// Marks the monitor on the desk and the objects whose hiding decides what its screen shows.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace present {

class MonitorMark : public engine::Component {
 public:
  // In order: a burst of static while `picture` (KillerManager's ScreenBackGround) is hidden; the
  // cameras down while `cameras` (ImportantBrutan's Cameras) is hidden; else the first active feed.
  // Empty handles are skipped.
  engine::Handle<engine::GameObject> picture;
  engine::Handle<engine::GameObject> cameras;
};

}  // namespace present
