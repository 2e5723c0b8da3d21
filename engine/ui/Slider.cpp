// Slider value clamping and notification.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Values are clamped before they are compared or stored; the limits are ordered first because
// std::clamp needs low <= high.
float Slider::Clamp(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN would pass through std::clamp and then differ from every stored value.
  if (std::isnan(v)) return lo;
  return std::clamp(v, lo, hi);
}

void Slider::SetValue(float v) {
  const float clamped = Clamp(v);
  if (clamped == value) return;
  value = clamped;
  onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
  const float span = maxValue - minValue;
  return span == 0.0f ? 0.0f : (value - minValue) / span;
}

}  // namespace engine
