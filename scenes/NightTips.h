// The tips: night 1's, each the first time what it teaches matters, and one per enemy the first time it
// appears in the player's game; each is remembered once seen.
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
// showing again in any later night. An enemy's tip waits its turn instead: several may arrive within
// seconds of each other, and each is worth reading.
class NightTips : public engine::Component {
 public:
  struct Tip {
    std::string preference;  // true once seen
    engine::GameObject* panel = nullptr;
    bool waitsItsTurn = false;  // queues behind the tip on screen rather than replacing it
  };
  std::vector<Tip> tips;

  // The moment tip `index` matters: it shows unless it has been seen, or shown already tonight.
  void Show(std::size_t index);
  // The shown tip's button.
  void Dismiss();
  // A kill or the win screen is up: the tip on screen goes back to wait, unread, with any that come
  // meanwhile; lifted (a continue), the first of them shows.
  void Hold(bool held);

 private:
  void Seen();

  void Put(std::size_t index);
  void ShowNext();

  std::vector<bool> offered_;  // by tip: shown tonight, or waiting to be
  std::vector<std::size_t> waiting_;
  int shown_ = -1;
  bool held_ = false;
};
