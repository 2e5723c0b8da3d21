// ScaryBrutan's appearance on a camera and its leaving, which is at once even on the watched feed.
#include "game/enemies/ScaryBrutan.h"

#include "game/night/EnemyPlace.h"

void ScaryBrutan::Start() {
  EnemyPlace::scaryBrutan() = this;
  Iniz();
  // Its strike is to leave on its own, also once the night is won.
  UnLookComplete.Add(engine::Callback<>::Weak(this, [this] {
    KillBrut();
    StartCoroutine(Spawning());
  }));
}

void ScaryBrutan::SpawnBrut() {
  SpawnStep();
  ShowFigure(randpos, true);
  LogSpawn("Spawn scaryBrut on ");
}

void ScaryBrutan::KillBrut() {
  ShowFigure(lastPosBrut, false);
  // The feed still glitches after the figure has already gone.
  LagCamera(0.5f, [this] { ShowFigure(lastPosBrut, false); });
}
