// The generator's switch, its speed change with the hum, its indicator colour and its spinning part.
#include "game/night/GeneratorTrigger.h"

#include <bit>
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "game/night/CheckTriggersEnemys.h"

namespace {
constexpr float kSpeedChangeSeconds = 2;
constexpr float kIndicatorSeconds = 1;
}  // namespace

void GeneratorTrigger::Start() {
  ShowState();
}

void GeneratorTrigger::UpdateState() {
  active = !active;
  // A change still under way jumps to its end first, so the new one starts from a settled speed.
  velocityTween.Complete();
  velocityTween =
      world().tweens().Float(*this, velocity, active ? 1.0f : 0.0f, kSpeedChangeSeconds, [this](float value) {
        velocity = value;
        if (Shum) Shum->volume = value;
      });
  ShowState();
  CheckTriggersEnemys::CheckIfRunning();
}

void GeneratorTrigger::FixedUpdate() {
  if (!VertTransform) return;
  const float degrees = speed * velocity;
  // Compared as bits: 0 and -0 make turns that differ in the sign of a zero.
  const auto bits = std::bit_cast<std::uint32_t>(degrees);
  if (!turnMade || bits != turnDegreesBits) {
    turn = engine::Quaternion::AngleAxis(degrees, engine::Vec3::Up());
    turnDegreesBits = bits;
    turnMade = true;
  }
  VertTransform->localRotation = VertTransform->localRotation * turn;
}

void GeneratorTrigger::ShowState() {
  if (!ActiveGenerator) return;
  world().tweens().MaterialColor(*ActiveGenerator, "_EmissionColor", StateColor(active), kIndicatorSeconds);
}

engine::Color GeneratorTrigger::StateColor(bool on) {
  return on ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
}
