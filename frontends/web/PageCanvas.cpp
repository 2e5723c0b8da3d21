// The context, the fit to the stage in device pixels, and taps mapped back through the fit.
#include "frontends/web/PageCanvas.h"

#include <algorithm>
#include <cmath>

#include "scenes/present/Frame.h"

namespace web {
namespace {

// Owns the WebGL 2 context and keeps the canvas fitted inside the stage element. Open creates the
// context and registers Resized, which only marks the fit stale; the next Fit measures the stage
// and stores the box. ToCanvas maps taps through that stored box, so it answers false until a Fit
// has found a stage with some size.
constexpr const char* kCanvas = "#canvas";
constexpr const char* kStage = "#stage";

}  // namespace

PageCanvas::~PageCanvas() {
  // The callback holds a raw pointer to this object, so it must be unregistered before the object
  // goes.
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
  if (context_) emscripten_webgl_destroy_context(context_);
}

bool PageCanvas::Open(std::string& error) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = false;  // an opaque canvas: the page composites it for less
  attributes.depth = true;
  attributes.stencil = false;
  attributes.antialias = false;
  attributes.premultipliedAlpha = false;
  attributes.preserveDrawingBuffer = false;
  context_ = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context_ <= 0) {
    error = "this browser gives the page no WebGL 2";
    // Failure can leave a negative handle, which the destructor would take for a live context.
    context_ = 0;
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &PageCanvas::Resized);
  return true;
}

EM_BOOL PageCanvas::Resized(int, const EmscriptenUiEvent*, void* self) {
  static_cast<PageCanvas*>(self)->stale_ = true;
  return EM_FALSE;
}

PageCanvas::Box PageCanvas::Letterbox(Box stage) {
  // The smaller ratio lets the whole canvas fit: a stage 2 times as wide and 1.5 times as high
  // gives 1.5, with bars at the sides.
  const double scale =
      std::min(stage.width / present::kCanvasWidth, stage.height / present::kCanvasHeight);
  // Written as a negation so that NaN is caught along with zero.
  if (!(scale > 0)) return {};
  return {std::floor(present::kCanvasWidth * scale), std::floor(present::kCanvasHeight * scale)};
}

bool PageCanvas::Fit() {
  if (!stale_) return false;
  stale_ = false;
  Box stage;
  emscripten_get_element_css_size(kStage, &stage.width, &stage.height);
  // Set before the early return below, so it follows the stage even when the box stays the same.
  portrait_ = stage.height > stage.width;
  const Box box = Letterbox(stage);
  const double ratio = emscripten_get_device_pixel_ratio();
  // Drawing pixels are CSS pixels times the device ratio: 800 at 1.5 gives 1200. An empty box
  // still gets one pixel.
  const int width = std::max(1, static_cast<int>(std::lround(box.width * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(box.height * ratio)));
  if (box == shown_ && width == pixelWidth_ && height == pixelHeight_) return false;
  shown_ = box;
  pixelWidth_ = width;
  pixelHeight_ = height;
  emscripten_set_element_css_size(kCanvas, box.width, box.height);
  emscripten_set_canvas_element_size(kCanvas, width, height);
  return true;
}

bool PageCanvas::ToCanvas(double cssX, double cssY, float& x, float& y) const {
  if (shown_.width <= 0 || shown_.height <= 0) return false;
  // Halfway across the box lands halfway across the canvas; a tap beyond an edge is held to the
  // first or last pixel.
  x = std::clamp(static_cast<float>(cssX * present::kCanvasWidth / shown_.width), 0.0f,
                 present::kCanvasWidth - 1.0f);
  y = std::clamp(static_cast<float>(cssY * present::kCanvasHeight / shown_.height), 0.0f,
                 present::kCanvasHeight - 1.0f);
  return true;
}

}  // namespace web
