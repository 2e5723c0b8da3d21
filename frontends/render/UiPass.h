// The widgets of the frame on the 1280 x 720 canvas, bottom first: panels and pictures, texts, buttons,
// toggles, sliders, dropdowns, the keyboard's focus, an open dropdown list on top, and the captions. The
// gallery's picture box shows the live figure (GalleryView) where its kind has a model.
#pragma once

#include "frontends/render/ArtLibrary.h"
#include "frontends/render/Batch2D.h"
#include "frontends/render/GalleryView.h"
#include "frontends/render/Gpu.h"
#include "scenes/present/Frame.h"

namespace render {

class UiPass {
 public:
  UiPass(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphs, ArtLibrary& art,
         const GalleryView& gallery);

  // Lays the frame's widgets into the batch; pictures shown for the first time are painted now, so
  // call it before binding the target.
  void Build(Gpu& gpu, const present::Frame& frame);
  // Draws what Build laid out into the bound target.
  void Draw(Gpu& gpu, const present::Frame& frame);

 private:
  void DrawWidget(Gpu& gpu, const present::Frame& frame, const present::Widget& widget);
  void DrawPicture(Gpu& gpu, const present::Frame& frame, const present::Widget& widget);
  void DrawOpenList(const present::Frame& frame);
  void DrawCaptions(const present::Frame& frame);

  Batch2D batch_;
  ArtLibrary& art_;
  const GalleryView& gallery_;
  bool built_ = false;  // a frame was built before: the pictures ahead may be painted
};

}  // namespace render
