// The glow of an object: the "_EmissionColor" of a Material on it, or none.
#pragma once

#include "engine/math/Color.h"
#include "engine/object/GameObject.h"

namespace desktop {

engine::Color EmissionOf(const engine::GameObject& object);

}  // namespace desktop
