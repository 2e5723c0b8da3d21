// Night 1's tips: each shows the first time what it teaches matters, and is remembered once seen.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

// One tip is on screen at a time. It stays until the player dismisses it or the next tip takes its
// place (the player has moved on); either way it has been seen, and its own preference keeps it from
// showing again in any later night 1.
class NightTips : public engine::Component {
 public:
  struct Tip {
    std::string preference;  // true once seen
    engine::GameObject* panel = nullptr;
  };
  std::vector<Tip> tips;

  // The moment tip `index` matters: it shows unless it has been seen, or shown already tonight.
  void Show(std::size_t index);
  // The shown tip's button.
  void Dismiss();

 private:
  void Seen();

  std::vector<bool> offered_;  // by tip: shown tonight
  int shown_ = -1;
};
