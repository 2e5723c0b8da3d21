// The one renderer: draws a frame of the frame model with OpenGL ES 3.0 (the subset WebGL 2 offers)
// into a target framebuffer: the office in perspective, the monitor's feed, the widgets and the
// full-screen effects. It needs a current GL ES 3 context and reads nothing but the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frontends/render/FrameStats.h"
#include "scenes/present/Frame.h"

namespace render {

// Where a frame goes: a framebuffer (0: the window's) with a depth buffer, and the rectangle of it that
// the 1280 x 720 canvas is stretched over: its size, and its corner in pixels from the framebuffer's
// bottom left (a window letterboxes the canvas). Nothing outside the rectangle is touched.
struct Target {
  unsigned framebuffer = 0;
  int width = 1280;
  int height = 720;
  int x = 0, y = 0;
};

class Renderer {
 public:
  // Builds the shaders and the glyph atlas from a TrueType font's bytes; null, with the reason in
  // `error`, when the context or the font cannot serve. The models are read from `artFolder` as frames
  // first show them (the game's data folder's art/ when none is given); without them the office, and a
  // figure of a kind without one, are drawn as boxes.
  static std::unique_ptr<Renderer> Create(std::vector<unsigned char> font, std::string& error);
  static std::unique_ptr<Renderer> Create(std::vector<unsigned char> font, std::string artFolder,
                                          std::string& error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Draw(const present::Frame& frame, const Target& target);
  // Whether `frame` would draw the same picture as the last one drawn, so a frontend can skip it.
  bool LooksLikeLast(const present::Frame& frame) const;
  // What the last Draw cost.
  const FrameStats& Stats() const;
  // The bytes the renderer's textures and render targets hold on the GPU now.
  std::size_t TextureMemory() const;

 private:
  struct Passes;
  explicit Renderer(std::unique_ptr<Passes> passes);

  std::unique_ptr<Passes> passes_;
};

}  // namespace render
