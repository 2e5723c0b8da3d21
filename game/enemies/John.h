// The roaming enemy that mutes the cameras he leaves and heads for the office whenever the generator is off.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/enemies/CameraBrutan.h"

namespace engine {
class Image;
}

class GeneratorTrigger;

class John : public CameraBrutan {
 public:
  int CountMoves = 0;
  float TimeMuteCamera = 0;  // seconds
  // The camera feed pictures by place.
  std::vector<engine::Image*> Camers;
  GeneratorTrigger* generatorTrigger = nullptr;
  engine::Tween ScaleTween;

  void Start() override;

  void SpawnBrut() override;
  void KillBrut() override;
  // The strike: one move on from a camera place, or the kill from the office.
  void MoveBrut();

 private:
  // The feed of the place he leaves goes dark for a while.
  engine::Routine MuteCamera(int num);
  bool GeneratorOn() const;
  void ScaleFigure(int place, float width);
};
