// Where a widget sits on the screen: a rectangle in the 1280 x 720 logical canvas.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace engine {

class UiRect : public Component {
 public:
  enum class Align { Left, Center, Right };

  static constexpr float kCanvasWidth = 1280.0f;
  static constexpr float kCanvasHeight = 720.0f;

  // The rectangle is placed in its parent's UiRect (the whole canvas when there is none): `anchor` is a
  // point of the parent (0,0 top left, 1,1 bottom right), `position` the offset in canvas pixels from it
  // to the rectangle's `pivot` (a point of the rectangle itself, same convention). A zero size fills
  // the parent. Example: a full-screen panel is all defaults; a 200 x 60 button at the bottom centre is
  // anchor {0.5, 1}, pivot {0.5, 1}, position {0, -20}, size {200, 60}.
  Vec2 anchor{0.0f, 0.0f};
  Vec2 pivot{0.0f, 0.0f};
  Vec2 position{0.0f, 0.0f};
  Vec2 size{0.0f, 0.0f};
  // Higher layers draw on top and are tapped first; equal layers keep the order of creation, and a
  // child is never below its parent.
  int layer = 0;
  // A tap inside an active rect with this set goes no further: to widgets below it or to the office.
  bool blocksTaps = true;
  Align textAlign = Align::Center;
};

}  // namespace engine
