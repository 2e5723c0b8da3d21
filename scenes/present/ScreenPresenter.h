// Presents the screens that are up (kill, win, scream, pause, menu, ...), whose kill screen or page it
// is, and the night clock's face.
#pragma once

#include <vector>

#include "scenes/present/Frame.h"

namespace engine {
class Scene;
}

class NightTime;

namespace present {

class ScreenMark;

class ScreenPresenter {
 public:
  void Bind(engine::Scene& scene);
  void Present(Frame& frame);
  // A kill screen came up in the frame just presented (it was not up in the one before).
  bool KillCameUp() const { return killCameUp_; }

 private:
  std::vector<const ScreenMark*> marks_;
  const NightTime* clock_ = nullptr;
  bool killUp_ = false;
  bool killCameUp_ = false;
};

}  // namespace present
