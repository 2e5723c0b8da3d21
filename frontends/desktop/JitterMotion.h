// The shake of an object that carries an enabled Jitter: a new random offset every 1/frequency seconds.
#pragma once

#include <cstdint>

#include "engine/math/Vec3.h"
#include "engine/object/GameObject.h"

namespace desktop {

// The summed shake of the object's enabled Jitter and, with `parents`, those of its parents (a widget
// inherits its parent's shake through its parent's rectangle instead).
engine::Vec3 JitterOf(const engine::GameObject& object, double seconds, bool parents = true);

}  // namespace desktop
