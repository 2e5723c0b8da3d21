// Keeps the kill screen's continue and luck buttons in sight only while the night has a continue left.
#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

class ContinueOffer;

// The continue offer grants up to its allowance and hides its button only at the press after the last
// grant, so the last kill would show a continue that does nothing. This reads the offer's count at each
// grant (bound to the offer's Activate) and takes the buttons away once the allowance, spare continue
// included, is spent.
class ContinueAllowance : public engine::Component {
 public:
  ContinueOffer* offer = nullptr;
  std::vector<engine::GameObject*> buttons;  // what a continue left makes worth pressing

  // The spare continue has raised the allowance by now (it is read when the night starts).
  void Start() override;
  // Bound to the offer's Activate: one continue granted.
  void Granted();
  // Continues the night still grants.
  int Left() const;

 private:
  void HideWhenSpent();
};
