// Touch first: every finger that comes down taps once; the first one down drags; the mouse taps only
// when no finger was just there.
#include "frontends/web/PagePointer.h"

namespace web {
namespace {

// Turns the browser's touch and mouse events on the canvas into presses, drags and releases of the
// game's tap input. The static callbacks get the object back from the user pointer and hand over
// to Finger or Mouse, which share Press and Drag to convert the point. Touches also gate the
// mouse: its events are dropped while a finger is down and for kTouchMouseGapMs after the last
// touch event.
constexpr const char* kCanvas = "#canvas";

}  // namespace

// The callbacks keep `this` and the members are references, so the canvas, the input and the frame
// must outlive this object.
PagePointer::PagePointer(const PageCanvas& canvas, present::TapInput& input, const present::Frame& shown)
    : canvas_(canvas), input_(input), shown_(shown) {
  emscripten_set_touchstart_callback(kCanvas, this, true, &PagePointer::Touched);
  emscripten_set_touchmove_callback(kCanvas, this, true, &PagePointer::Touched);
  emscripten_set_touchend_callback(kCanvas, this, true, &PagePointer::Touched);
  emscripten_set_touchcancel_callback(kCanvas, this, true, &PagePointer::Touched);
  emscripten_set_mousedown_callback(kCanvas, this, true, &PagePointer::Clicked);
  emscripten_set_mousemove_callback(kCanvas, this, true, &PagePointer::Clicked);
  emscripten_set_mouseup_callback(kCanvas, this, true, &PagePointer::Clicked);
}

// A null callback removes the listener; left in place, it would be called with a pointer to a
// destroyed object.
PagePointer::~PagePointer() {
  emscripten_set_touchstart_callback(kCanvas, nullptr, true, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, true, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, true, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, true, nullptr);
  emscripten_set_mousedown_callback(kCanvas, nullptr, true, nullptr);
  emscripten_set_mousemove_callback(kCanvas, nullptr, true, nullptr);
  emscripten_set_mouseup_callback(kCanvas, nullptr, true, nullptr);
}

// Taken, so the browser neither scrolls nor zooms nor makes mouse events of it.
EM_BOOL PagePointer::Touched(int type, const EmscriptenTouchEvent* event, void* self) {
  auto* pointer = static_cast<PagePointer*>(self);
  // The list also holds fingers that did not change. Without the isChanged test, a second finger
  // coming down would press again for the first.
  for (int i = 0; i < event->numTouches; ++i)
    if (event->touches[i].isChanged) pointer->Finger(type, event->touches[i]);
  pointer->lastTouchMs_ = emscripten_get_now();
  return EM_TRUE;
}

void PagePointer::Finger(int type, const EmscriptenTouchPoint& point) {
  switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
      ++fingersDown_;
      if (dragging_ < 0) dragging_ = point.identifier;
      Press(point.targetX, point.targetY, true);
      break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
      if (point.identifier == dragging_) Drag(point.targetX, point.targetY);
      break;
    default:  // the finger lifted, or the browser took the touch back
      // The count stops at zero, so a lift whose start was not counted cannot make it negative.
      if (fingersDown_ > 0) --fingersDown_;
      // Another finger's lift must not end the drag. When the dragging finger lifts, those still
      // down do not take over; the next to come down does.
      if (point.identifier != dragging_) break;
      dragging_ = -1;
      input_.Release();
      break;
  }
}

EM_BOOL PagePointer::Clicked(int type, const EmscriptenMouseEvent* event, void* self) {
  auto* pointer = static_cast<PagePointer*>(self);
  // lastTouchMs_ starts at -1000, so a mouse event at 0 ms is 1000 ms from it, not below the gap,
  // and counts.
  const bool fromFinger =
      pointer->fingersDown_ > 0 || emscripten_get_now() - pointer->lastTouchMs_ < kTouchMouseGapMs;
  if (fromFinger) return EM_TRUE;
  pointer->Mouse(type, *event);
  return EM_FALSE;
}

void PagePointer::Mouse(int type, const EmscriptenMouseEvent& event) {
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (event.button != 0) break;
      mouseDown_ = true;
      Press(event.targetX, event.targetY, false);
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      if (mouseDown_) Drag(event.targetX, event.targetY);
      break;
    default:
      // Only a left button that went down on the canvas can release.
      if (!mouseDown_ || event.button != 0) break;
      mouseDown_ = false;
      input_.Release();
      break;
  }
}

void PagePointer::Press(long cssX, long cssY, bool finger) {
  float x = 0, y = 0;
  // A point the canvas cannot convert is dropped before it is counted.
  if (!canvas_.ToCanvas(static_cast<double>(cssX), static_cast<double>(cssY), x, y)) return;
  ++presses_;
  input_.Press(shown_, x, y, finger);
}

void PagePointer::Drag(long cssX, long cssY) {
  float x = 0, y = 0;
  if (canvas_.ToCanvas(static_cast<double>(cssX), static_cast<double>(cssY), x, y)) input_.Drag(x, y);
}

}  // namespace web
