// The threat check: from the office's state, chooses the look or unlook countdown of each enemy present.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

class EnemyPlace;
class GeneratorTrigger;
class JohnTrigger;
class TriggerAction;

class CheckTriggersEnemys : public engine::Component {
 public:
  // Every place by number, 0 the office; the roaming enemies mark where they stand through it.
  std::vector<EnemyPlace*> EnemyPlaces;
  EnemyPlace* BaseEnemyPlace = nullptr;  // the office, EnemyPlaces[0]
  GeneratorTrigger* Generator = nullptr;
  TriggerAction* Lamp = nullptr;
  JohnTrigger* johnTrigger = nullptr;
  static engine::Handle<CheckTriggersEnemys>& singleton();

  void Start() override;

  // Runs synchronously; a device that is not set counts as off.
  void CheckTriggers();

  // The check of the running night, if there is one: what every device and enemy calls.
  static void CheckIfRunning();
};
