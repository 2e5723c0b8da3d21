// The game's window: opened only where there is a display, with an OpenGL ES 3.0 context for the
// renderer; the 1280 x 720 canvas letterboxed into it, and window points mapped back onto the canvas
// through the same letterbox.
#pragma once

#include <SDL.h>

#include <string>

#include "frontends/render/Renderer.h"

namespace desktop {

// Where the canvas sits in an output of some size: x and y from the top left corner.
struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;

  static Letterbox Of(int outW, int outH);
  // A point of the output on the canvas, clamped to it; false when the canvas has no size here.
  bool ToCanvas(float outX, float outY, float& x, float& y) const;
};

class GameWindow {
 public:
  // The smallest window the player can shrink it to.
  static constexpr int kMinWidth = 320, kMinHeight = 180;

  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Starts SDL's video, opens the window and makes its GL context current; false with `error` set to
  // one line for the player.
  bool Open(bool fullScreen, std::string& error);
  // The letterboxed canvas in the window's framebuffer, with the bars around it cleared to black.
  render::Target BeginFrame() const;
  // Shows the frame drawn since BeginFrame.
  void Swap();
  // A point of the window (in SDL's window points) on the canvas, clamped to it.
  bool ToCanvas(float windowX, float windowY, float& x, float& y) const;
  void WindowSize(int& w, int& h) const;
  // Real pixels, which a high-density screen has more of than points.
  void PixelSize(int& w, int& h) const;
  void ToggleFullScreen();
  bool FullScreen() const;
  // A size the game asks for: a window takes it; in full screen the screen's own size stands.
  void RequestSize(int w, int h);

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace desktop
