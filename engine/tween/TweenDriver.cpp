// Target tracking shared by every tween driver.
#include "engine/tween/TweenDriver.h"

#include "engine/object/Object.h"

namespace engine {

TweenDriver::TweenDriver(const Object& target) : life_(target.Life()) {}

const Object* TweenDriver::Owner() const {
  return life_ ? life_->object : nullptr;
}

}  // namespace engine
