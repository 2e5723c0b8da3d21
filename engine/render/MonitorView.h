// The monitor's screen: a MeshShape quad on the same object shows the monitor picture.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

namespace engine {

class MonitorView : public Component {
 public:
  // What the screen shows, in order: a burst of static while `picture` (KillerManager's
  // ScreenBackGround) is hidden; lost signal while `cameras` (ImportantBrutan's Cameras) is hidden;
  // else the first active FeedView (lost signal when its Image is disabled). Empty handles are skipped.
  Handle<GameObject> picture;
  Handle<GameObject> cameras;
};

}  // namespace engine
