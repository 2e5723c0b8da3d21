// A slider widget: a value between a minimum and a maximum; a change tells its listeners.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

namespace engine {

class Slider : public Component {
 public:
  // Clamped into [minValue, maxValue]; listeners hear of a change only.
  void SetValue(float v);
  void SetValueWithoutNotify(float v) { value = Clamp(v); }
  // 0..1 along the track, as a frontend draws it.
  float NormalizedValue() const;

  float minValue = 0.0f;
  float maxValue = 1.0f;
  // Set it through SetValue so listeners hear of it.
  float value = 0.0f;
  EventList<float> onValueChanged;

 private:
  float Clamp(float v) const;
};

}  // namespace engine
