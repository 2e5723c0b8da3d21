// Marks an office object that a tap works but that a new player would not think to tap (the lamp, the
// dog): its tap box is shown as tappable while the office is in play.
#pragma once

#include "engine/object/Component.h"

namespace present {

class TapHintMark : public engine::Component {};

}  // namespace present
