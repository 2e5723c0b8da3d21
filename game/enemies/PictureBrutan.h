// The camera apparition whose figure takes the place of a plain picture on one camera feed.
#pragma once

#include <vector>

#include "game/enemies/CameraBrutan.h"

namespace engine {
class GameObject;
}

class PictureBrutan : public CameraBrutan {
 public:
  // Element i is the plain picture at place i, shown whenever the figure is not there.
  std::vector<engine::GameObject*> BrutOnCamerasOrig;

  void Start() override;
  bool ComesForPlayer() const override { return false; }

  void SpawnBrut() override;
  void KillBrut() override;

 private:
  void ShowPicture(int place, bool shown) const;
};
