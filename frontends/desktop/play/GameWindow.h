// The game's window: opened only where there is a display, the 1280 x 720 picture letterboxed into it,
// window points mapped back onto the picture, and the sizes the game asks for.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

namespace desktop {

class GameWindow {
 public:
  static constexpr int kCanvasW = 1280, kCanvasH = 720;

  GameWindow() = default;
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Starts SDL's video and opens the window; false with `error` set to one line for the player.
  bool Open(bool fullScreen, std::string& error);
  // Shows a finished picture of the canvas size, letterboxed.
  void Present(const SDL_Surface& picture);
  // A point of the window (in SDL's window points) on the canvas, clamped to it.
  bool ToCanvas(float windowX, float windowY, float& x, float& y) const;
  void WindowSize(int& w, int& h) const;
  // Real pixels, which a high-density screen has more of than points.
  void PixelSize(int& w, int& h) const;
  void ToggleFullScreen();
  bool FullScreen() const;
  // A size the game asks for: a window takes it; in full screen the screen's own size stands.
  void RequestSize(int w, int h);

  // Where a picture of the canvas's shape sits in an output of that size.
  static SDL_Rect Letterbox(int outW, int outH);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;
};

}  // namespace desktop
