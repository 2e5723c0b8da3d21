// Marks the rect where a screen shows its captions: a strip its builder keeps clear of every control.
#pragma once

#include "engine/object/Component.h"

namespace present {

// On an object with a UiRect. While several are active (a screen over a screen), the one on the
// highest layer holds the captions; the lines fill it from the bottom, newest last.
class CaptionStrip : public engine::Component {};

}  // namespace present
