// A dropdown widget: a list of option captions and the index chosen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

namespace engine {

class Dropdown : public Component {
 public:
  Dropdown() = default;
  explicit Dropdown(std::vector<std::string> initialOptions) : options(std::move(initialOptions)) {}

  // The chosen option's caption ("" when there are no options).
  std::string CaptionText() const;
  // Chooses an option; an index outside the options is clamped to the nearest one. Listeners hear of a
  // change only (choosing the option already shown tells nobody).
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  // The player picked option `index` from the open list.
  void Choose(int index) { SetValue(index); }

  std::vector<std::string> options;
  // The chosen index; set it through SetValue so listeners hear of it.
  int value = 0;
  EventList<int> onValueChanged;

 private:
  int Clamp(int index) const;
};

}  // namespace engine
