// Selects a dropdown option by index, clamping an index outside the options with a log line.
#include "game/menu/DropdownChoice.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/services/Log.h"
#include "engine/ui/Dropdown.h"

int DropdownChoice::Select(engine::Dropdown& dropdown, int index, std::string_view who, engine::Log& log) {
  const int count = static_cast<int>(dropdown.options.size());
  if (count == 0) {
    log.Info(fmt::format("{}: the dropdown has no options; option {} is not selected", who, index));
    return -1;
  }
  const int chosen = std::clamp(index, 0, count - 1);
  if (chosen != index) {
    log.Info(fmt::format("{}: option {} is outside the {} options; option {} is selected", who, index, count,
                         chosen));
  }
  dropdown.SetValueWithoutNotify(chosen);
  return chosen;
}
