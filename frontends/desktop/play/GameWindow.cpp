// Opening the window (and telling a headless machine apart from a desktop), and showing frames in it.
#include "frontends/desktop/play/GameWindow.h"

#include <algorithm>
#include <cstdlib>

namespace desktop {

GameWindow::~GameWindow() {
  if (screen_) SDL_DestroyTexture(screen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
}

SDL_Rect GameWindow::Letterbox(int outW, int outH) {
  const double scale = std::min(static_cast<double>(outW) / kCanvasW, static_cast<double>(outH) / kCanvasH);
  const int w = static_cast<int>(kCanvasW * scale), h = static_cast<int>(kCanvasH * scale);
  return {(outW - w) / 2, (outH - h) / 2, w, h};
}

bool GameWindow::Open(bool fullScreen, std::string& error) {
  const std::string advice =
      "; run it on a virtual display with `xvfb-run nightdesk`, or draw pictures without one: "
      "`nightdesk screenshot --scene Night1 --out night1.png`";
#if defined(__linux__) && !defined(__ANDROID__)
  // A Linux desktop without X or Wayland: say so before SDL's drivers print their own complaints.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    error = "nightdesk: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" + advice;
    return false;
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("nightdesk: no display to open a window on (") + SDL_GetError() + ")" + advice;
    return false;
  }
  // Without a display SDL falls back to its offscreen driver, which shows nothing: unless the player
  // asked for such a driver by name, that is no display either.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    error = "nightdesk: no display to open a window on (only SDL's " + driver + " video driver)" + advice;
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Night Desk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasW, kCanvasH,
                             flags);
  if (!window_) {
    error = std::string("nightdesk: the window did not open (") + SDL_GetError() + ")";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = std::string("nightdesk: no renderer for the window (") + SDL_GetError() + ")";
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  screen_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kCanvasW, kCanvasH);
  return true;
}

void GameWindow::Present(const SDL_Surface& picture) {
  SDL_UpdateTexture(screen_, nullptr, picture.pixels, picture.pitch);
  int w = 0, h = 0;
  PixelSize(w, h);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect box = Letterbox(w, h);
  SDL_RenderCopy(renderer_, screen_, nullptr, &box);
  SDL_RenderPresent(renderer_);
}

bool GameWindow::ToCanvas(float windowX, float windowY, float& x, float& y) const {
  int w = 0, h = 0;
  WindowSize(w, h);
  const SDL_Rect box = Letterbox(w, h);
  if (box.w <= 0 || box.h <= 0) return false;
  x = std::clamp((windowX - box.x) * kCanvasW / static_cast<float>(box.w), 0.0f, kCanvasW - 1.0f);
  y = std::clamp((windowY - box.y) * kCanvasH / static_cast<float>(box.h), 0.0f, kCanvasH - 1.0f);
  return true;
}

void GameWindow::WindowSize(int& w, int& h) const {
  w = h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void GameWindow::PixelSize(int& w, int& h) const {
  w = h = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0) WindowSize(w, h);
}

bool GameWindow::FullScreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::ToggleFullScreen() {
  if (window_) SDL_SetWindowFullscreen(window_, FullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::RequestSize(int w, int h) {
  if (!window_ || FullScreen() || w < 320 || h < 180) return;
  int ww = 0, wh = 0;
  WindowSize(ww, wh);
  if (ww != w || wh != h) SDL_SetWindowSize(window_, w, h);
}

}  // namespace desktop
