// Opening the window (and telling a headless machine apart from a desktop), its GL ES 3.0 context, and
// the letterbox that drawing and taps share.
#include "frontends/desktop/play/GameWindow.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>

#include "scenes/present/Frame.h"

namespace desktop {
namespace {

constexpr int kCanvasW = static_cast<int>(present::kCanvasWidth);
constexpr int kCanvasH = static_cast<int>(present::kCanvasHeight);

}  // namespace

Letterbox Letterbox::Of(int outW, int outH) {
  const double scale = std::min(static_cast<double>(outW) / kCanvasW, static_cast<double>(outH) / kCanvasH);
  const int w = static_cast<int>(kCanvasW * scale), h = static_cast<int>(kCanvasH * scale);
  return {(outW - w) / 2, (outH - h) / 2, w, h};
}

bool Letterbox::ToCanvas(float outX, float outY, float& canvasX, float& canvasY) const {
  if (w <= 0 || h <= 0) return false;
  canvasX = std::clamp((outX - x) * kCanvasW / static_cast<float>(w), 0.0f, kCanvasW - 1.0f);
  canvasY = std::clamp((outY - y) * kCanvasH / static_cast<float>(h), 0.0f, kCanvasH - 1.0f);
  return true;
}

GameWindow::~GameWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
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
  // The renderer speaks OpenGL ES 3.0, the subset WebGL 2 offers, and tests depth.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Night Desk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasW, kCanvasH,
                             flags);
  if (!window_) {
    error = std::string("nightdesk: the window did not open (") + SDL_GetError() + ")";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("nightdesk: no OpenGL ES 3.0 for the window (") + SDL_GetError() + ")";
    return false;
  }
  // Where the driver can wait for the screen's refresh, a swap does; the frame loop paces itself anyway.
  SDL_GL_SetSwapInterval(1);
  return true;
}

render::Target GameWindow::BeginFrame() const {
  int w = 0, h = 0;
  PixelSize(w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Letterbox box = Letterbox::Of(w, h);
  // GL counts rows from the bottom.
  return {0, std::max(1, box.w), std::max(1, box.h), box.x, h - box.y - box.h};
}

void GameWindow::Swap() {
  SDL_GL_SwapWindow(window_);
}

bool GameWindow::ToCanvas(float windowX, float windowY, float& x, float& y) const {
  int w = 0, h = 0;
  WindowSize(w, h);
  return Letterbox::Of(w, h).ToCanvas(windowX, windowY, x, y);
}

void GameWindow::WindowSize(int& w, int& h) const {
  w = h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
}

void GameWindow::PixelSize(int& w, int& h) const {
  w = h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w <= 0 || h <= 0) WindowSize(w, h);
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
