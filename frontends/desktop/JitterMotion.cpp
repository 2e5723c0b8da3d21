// Jitter as hashed noise of the time step: steady while the world is frozen, the same on every machine.
#include "frontends/desktop/JitterMotion.h"

#include "engine/fx/Jitter.h"
#include "scenes/present/JitterMotion.h"

namespace desktop {

engine::Vec3 JitterOf(const engine::GameObject& object, double seconds, bool parents) {
  engine::Vec3 sum{};
  for (const engine::GameObject* o = &object; o; o = parents ? o->parent() : nullptr) {
    const engine::Jitter* jitter = o->GetComponent<engine::Jitter>();
    if (jitter && jitter->enabled())
      sum += present::JitterOffset(jitter->amplitude, jitter->frequency, seconds, o->id());
  }
  return sum;
}

}  // namespace desktop
