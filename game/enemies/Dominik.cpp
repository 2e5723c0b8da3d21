// Dominik's spawn on camera 1 or 2, his approach to the office and his kill or drive-off there.
#include "game/enemies/Dominik.h"

#include "engine/object/GameObject.h"
#include "engine/services/Random.h"
#include "engine/tween/Tweens.h"
#include "game/night/EnemyPlace.h"

void Dominik::Start() {
  EnemyPlace::dominik() = this;
  Iniz();
  UnLookComplete.Add(engine::Callback<>::Bind(this, &Dominik::MoveBrut));
}

void Dominik::SpawnBrut() {
  MarkPlace(&EnemyPlace::Active_Dominik, lastPosBrut, false);
  SpawnStep();
  // The shared draw only decided the lag; Dominik keeps to the first two cameras.
  randpos = world().random().Range(1, 3);
  if (lastMoves == CountMoves) {
    randpos = 0;
    MoveOfficeFigure(0, -0.243f);
  }
  Arrive(&EnemyPlace::Active_Dominik, "Spawn Dominik on ");
  StartUnLook();
}

void Dominik::MoveBrut() {
  if (lastMoves < CountMoves) {
    MoveOn("Move Dominik", true);
    return;
  }
  // The figure stays in the office, flagged, until the next spawn clears it.
  KillPlayer(Enemies::Enemy::Dominik);
  StartOver();
}

void Dominik::KillBrut() {
  HideAfterLag(true);  // the office figure sinks instead
  MarkPlace(&EnemyPlace::Active_Dominik, lastPosBrut, false);
  if (lastMoves == CountMoves) MoveOfficeFigure(randpos, -2.0f);
  lastMoves = 0;
}

void Dominik::MoveOfficeFigure(int place, float height) {
  MoveTween.Complete();
  if (engine::GameObject* figure = Figure(place)) {
    MoveTween = world().tweens().MoveY(figure->transform(), height, 2.0f);
  }
}
