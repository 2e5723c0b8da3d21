// The menu's supply drop: a kept countdown that, once it has run out, brings a spare continue for a night.
#pragma once

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

class TimeSystem;

// The player orders supplies; a countdown (kept across runs, less the time the game was closed) runs;
// when it has run out, Collect puts one spare continue aside, which the next night adds to its
// continue offer. What the panel shows follows the countdown's own events: onTimeStart, onTimeEnd.
//
// The countdown also reports an end when it is asked to start and finds its kept time spent, which
// delivers nothing: only a countdown that was ordered (a mark kept with the save) delivers, once.
class SupplyDrop : public engine::Component {
 public:
  static constexpr const char* kOrdered = "Supply ordered";
  static constexpr const char* kReady = "Supply ready";
  static constexpr const char* kSpare = "Spare continue";

  TimeSystem* countdown = nullptr;
  engine::GameObject* orderButton = nullptr;
  engine::GameObject* counting = nullptr;  // the remaining time and its draining bar
  engine::GameObject* collectButton = nullptr;
  engine::GameObject* spareLabel = nullptr;  // "a spare continue waits for your next night"
  engine::GameObject* givesLabel = nullptr;  // what an order brings: shown while no spare waits

  // Made after `countdown`, so that the countdown's own start comes first.
  void Start() override;

  // The order button.
  void Order();
  // The collect button.
  void Collect();
  // Bound to the countdown's onTimeStart and onTimeEnd.
  void OnCountdownStart();
  void OnCountdownEnd();

  // The night side: whether a spare continue waits, and using it up.
  static bool HasSpare();
  static void UseSpare();

 private:
  void Show();

  bool counting_ = false;
};
