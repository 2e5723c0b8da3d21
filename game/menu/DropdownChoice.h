// Selects a dropdown option by index, clamping an index outside the options with a log line.
#pragma once

#include <string_view>

namespace engine {
class Dropdown;
class Log;
}  // namespace engine

class DropdownChoice {
 public:
  // Selecting notifies the dropdown's listeners when the shown option changes. Returns the index
  // selected, or -1 when the dropdown has no options.
  static int Select(engine::Dropdown& dropdown, int index, std::string_view who, engine::Log& log);
};
