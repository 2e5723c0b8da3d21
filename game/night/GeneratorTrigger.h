// The office generator: on or off, a spinning part that runs up or down, a hum and a coloured indicator.
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class Material;
class Transform;
struct Color;
}  // namespace engine

class GeneratorTrigger : public engine::Component {
 public:
  bool active = true;
  float speed = 0;  // degrees per physics step at full speed
  engine::Transform* VertTransform = nullptr;
  engine::Material* ActiveGenerator = nullptr;  // its "_EmissionColor" shows the state
  engine::AudioSource* Shum = nullptr;          // its volume follows the speed while it changes

  void Start() override;
  void FixedUpdate() override;

  // Switches the generator over; the speed follows over 2 seconds.
  void UpdateState();

  // For tests and frontends: the current speed, 0 (stopped) to 1 (full).
  float Velocity() const { return velocity; }

 private:
  void ShowState();
  static engine::Color StateColor(bool on);

  // The turn of one physics step and the angle it was made for, bit for bit: while the speed holds,
  // the steps reuse it rather than work out a sine and a cosine fifty times a second.
  bool turnMade = false;
  std::uint32_t turnDegreesBits = 0;
  engine::Quaternion turn;
  engine::Tween velocityTween;
  float velocity = 1;
};
