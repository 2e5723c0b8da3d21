// John's approach, his early arrival when the generator is off, his kill and his shrinking when driven off.
#include "game/enemies/John.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/night/EnemyPlace.h"
#include "game/night/GeneratorTrigger.h"

void John::Start() {
  EnemyPlace::john() = this;
  Iniz();
  UnLookComplete.Add(engine::Callback<>::Bind(this, &John::MoveBrut));
}

void John::SpawnBrut() {
  MarkPlace(&EnemyPlace::Active_John, lastPosBrut, false);
  SpawnStep();
  if (lastMoves == CountMoves || !GeneratorOn()) {
    randpos = 0;
    ScaleFigure(0, 0.16f);
  }
  ShowFigure(randpos, true);
  MarkPlace(&EnemyPlace::Active_John, randpos, true);
  lastPosBrut = randpos;
  StartUnLook();
  // Wherever he shows up, the office's state decides at once whether he is countered.
  CheckSoon();
  LogSpawn("Spawn John on ");
}

void John::MoveBrut() {
  if (lastMoves < CountMoves && lastPosBrut != 0) {
    StartCoroutine(MuteCamera(lastPosBrut));
    MoveOn("Move John", true);
    return;
  }
  KillPlayer(Enemies::Enemy::John);
  StartOver();
  ScaleFigure(randpos, 0.0f);
}

void John::KillBrut() {
  HideAfterLag(true);  // the office figure shrinks instead
  MarkPlace(&EnemyPlace::Active_John, lastPosBrut, false);
  if (lastPosBrut == 0 || lastMoves == CountMoves) ScaleFigure(randpos, 0.0f);
  lastMoves = 0;
}

engine::Routine John::MuteCamera(int num) {
  engine::Image* feed =
      num >= 0 && num < static_cast<int>(Camers.size()) ? Camers[static_cast<std::size_t>(num)] : nullptr;
  if (!feed) co_return;
  feed->SetEnabled(false);
  co_await engine::WaitForSeconds{TimeMuteCamera};
  feed->SetEnabled(true);
}

bool John::GeneratorOn() const {
  return generatorTrigger && generatorTrigger->active;
}

void John::ScaleFigure(int place, float width) {
  ScaleTween.Complete();
  if (engine::GameObject* figure = Figure(place)) {
    ScaleTween = world().tweens().ScaleX(figure->transform(), width, 2.0f);
  }
}
