// Frames a killer's lunge in the office on its face, for a killer drawn from its model: its face (the
// middle of what its Head joint carries, FigureModels::FaceOf) is carried from where it stood to just
// before the eye (slowly, then in a rush, then held there, filling the screen) while its `Lunge` plays,
// and the view, which the presenter turns to where a face would be, is turned to the face itself. A
// lunge out of a feed, or of a box figure, is left as the frame has it.
#pragma once

#include "frontends/render/FigureModels.h"
#include "frontends/render/Gpu.h"
#include "scenes/present/Frame.h"

namespace render {

class LungeFraming {
 public:
  // How far before the eye the face ends: a face then fills the picture's height.
  static constexpr float kFaceMetres = 0.3f;

  // The frame as the lunge shows it: `frame` itself when no modelled figure lunges in the office, else a
  // copy (kept until the next call) with the figure carried and the view aimed.
  const present::Frame& Framed(Gpu& gpu, FigureModels& models, const present::Frame& frame);

  // How far the face has come from its stand to its end before the eye, at `time` (0..1 of the lunge).
  static float Carried(float time);

 private:
  present::Frame framed_;
};

}  // namespace render
