// The canvas the game is drawn on: a WebGL 2 context on the page's #canvas, kept at the largest 16:9 box
// that fits the stage (the viewport inside the safe-area insets, see shell.html), drawn in device pixels,
// and the way back from a point on it to the game's 1280 x 720 canvas.
#pragma once

#include <emscripten/html5.h>

#include <string>

#include "frontends/render/Renderer.h"

namespace web {

class PageCanvas {
 public:
  // A size in CSS pixels.
  struct Box {
    double width = 0, height = 0;
    bool operator==(const Box&) const = default;
  };

  PageCanvas() = default;
  ~PageCanvas();
  PageCanvas(const PageCanvas&) = delete;
  PageCanvas& operator=(const PageCanvas&) = delete;

  // Creates the context and makes it current; false, with the reason in `error`, where the browser has
  // no WebGL 2.
  bool Open(std::string& error);
  // Follows the stage after the window was resized or turned; true when the canvas changed, so its
  // picture must be drawn again.
  bool Fit();
  render::Target Target() const { return {0, pixelWidth_, pixelHeight_}; }
  // A point in CSS pixels from the canvas's top left, on the game's canvas (clamped to it).
  bool ToCanvas(double cssX, double cssY, float& x, float& y) const;
  // The stage is taller than wide: a phone held upright.
  bool Portrait() const { return portrait_; }

  // The largest box of the game canvas's shape inside a stage of this size.
  static Box Letterbox(Box stage);

 private:
  static EM_BOOL Resized(int type, const EmscriptenUiEvent* event, void* self);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  bool stale_ = true;  // the window changed since the last fit
  Box shown_;          // the canvas's CSS size
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool portrait_ = false;
};

}  // namespace web
