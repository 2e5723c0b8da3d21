// The night's one possible random event: announced on a panel, then the clock jumps or the player dies.
#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/object/Component.h"

namespace engine {
class GameObject;
class LocalizedText;
}  // namespace engine

class GodBrutan : public engine::Component {
 public:
  using Del = std::function<void()>;

  float PercentChance = 0;  // percent
  engine::GameObject* GodPanel = nullptr;
  engine::LocalizedText* EventText = nullptr;

  void Start() override;

  // Runs the drawn event at once; before any draw there is nothing to run.
  void GodEventActivate();

 private:
  engine::Routine GodSpawn();
  void GetRandomEvent(int num);
  void MoveClock(int hours);

  Del Event;
};
