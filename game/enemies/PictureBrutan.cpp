// PictureBrutan's jumps from picture to picture, and its leaving behind a camera lag.
#include "game/enemies/PictureBrutan.h"

#include "engine/object/GameObject.h"
#include "game/night/EnemyPlace.h"

void PictureBrutan::Start() {
  EnemyPlace::pictureBrutan() = this;
  Iniz();
  // Its strike only schedules the next jump; the figure stays where it is until then.
  UnLookComplete.Add(engine::Callback<>::Weak(this, [this] { StartCoroutine(Spawning()); }));
}

void PictureBrutan::SpawnBrut() {
  ShowPicture(lastPosBrut, true);
  SpawnStep();
  ShowPicture(randpos, false);
  ShowFigure(randpos, true);
  EnemyPlace::Active_pictureBrutan() = true;
  LogSpawn("Spawn pictureBrut on ");
}

void PictureBrutan::KillBrut() {
  LagCamera(0.5f, [this] {
    ShowFigure(lastPosBrut, false);
    ShowPicture(lastPosBrut, true);
  });
  EnemyPlace::Active_pictureBrutan() = false;
}

void PictureBrutan::ShowPicture(int place, bool shown) const {
  if (place < 0 || place >= static_cast<int>(BrutOnCamerasOrig.size())) return;
  if (engine::GameObject* picture = BrutOnCamerasOrig[static_cast<std::size_t>(place)])
    picture->SetActive(shown);
}
