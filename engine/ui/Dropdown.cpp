// Dropdown choice and caption.
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

// Both setters store an index already clamped to the options, and the caption clamps it again on
// reading, because options is public and may shrink after value was stored.
int Dropdown::Clamp(int index) const {
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

std::string Dropdown::CaptionText() const {
  const int index = Clamp(value);
  return options.empty() ? std::string() : options[static_cast<std::size_t>(index)];
}

void Dropdown::SetValue(int index) {
  const int clamped = Clamp(index);
  if (clamped == value) return;
  value = clamped;
  onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value = Clamp(index);
}

}  // namespace engine
