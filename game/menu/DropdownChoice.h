// Selects a dropdown option by index, clamping an index outside the options with a log line.
#pragma once

#include <string_view>

namespace engine {
class Dropdown;
class Log;
}  // namespace engine

class DropdownChoice {
 public:
  // Shows a remembered value: the dropdown's listeners are not told, since only the player's own
  // choice is a change of the setting. Returns the index selected, or -1 when there are no options.
  static int Select(engine::Dropdown& dropdown, int index, std::string_view who, engine::Log& log);
};
