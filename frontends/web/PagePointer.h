// Fingers and the mouse on the canvas, as taps, drags and releases of the game's tap input, judged
// against the frame on screen. Each finger's touch reaches the game once: the page takes the touch for
// itself (no scrolling, no zoom, no mouse events made from it), and a mouse event that a browser makes
// from a finger anyway is not counted again.
#pragma once

#include <emscripten/html5.h>

#include <cstdint>

#include "frontends/web/PageCanvas.h"
#include "scenes/present/Frame.h"
#include "scenes/present/TapInput.h"

namespace web {

class PagePointer {
 public:
  // A mouse event this soon after a finger was on the canvas came from that finger.
  static constexpr double kTouchMouseGapMs = 1000.0;

  // Listens on the canvas from now on, for as long as this lives.
  PagePointer(const PageCanvas& canvas, present::TapInput& input, const present::Frame& shown);
  ~PagePointer();
  PagePointer(const PagePointer&) = delete;
  PagePointer& operator=(const PagePointer&) = delete;

  // Presses that reached the game, fingers and mouse together.
  std::uint64_t Presses() const { return presses_; }

 private:
  static EM_BOOL Touched(int type, const EmscriptenTouchEvent* event, void* self);
  static EM_BOOL Clicked(int type, const EmscriptenMouseEvent* event, void* self);
  void Finger(int type, const EmscriptenTouchPoint& point);
  void Mouse(int type, const EmscriptenMouseEvent& event);
  void Press(long cssX, long cssY, bool finger);
  void Drag(long cssX, long cssY);

  const PageCanvas& canvas_;
  present::TapInput& input_;
  const present::Frame& shown_;
  std::uint64_t presses_ = 0;
  // The finger that drags (a slider follows it) until it lifts; -1 for none. Other fingers only tap.
  long dragging_ = -1;
  int fingersDown_ = 0;
  double lastTouchMs_ = -kTouchMouseGapMs;
  bool mouseDown_ = false;
};

}  // namespace web
