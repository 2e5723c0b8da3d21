// The pictures of enemies (kill screens, screams, portraits, faces and the buy button's advert) from the
// enemies' own models: the figure posed as the picture needs it (a killer at the end of its lunge, so the
// face on the kill screen is the face that lunged; a portrait at rest), its face framed where the
// painted face would be (FaceShot), lit for the screen it is on: a kill from below, hard and red; a
// scream in a white flash; a portrait and a face from aside. Drawn once into the picture's texture by
// ArtLibrary, as every picture is.
#pragma once

#include "frontends/render/ArtPainter.h"
#include "frontends/render/FigureModels.h"
#include "frontends/render/Gpu.h"
#include "scenes/present/Art.h"

namespace render {

class FigureStills {
 public:
  explicit FigureStills(FigureModels& models) : models_(models) {}

  // Whether `art` is a picture of an enemy whose model there is (reading it if need be).
  bool Shows(Gpu& gpu, const present::Art& art);
  // Draws the still into the bound target, `width` x `height` pixels, over what is there (the depth is
  // cleared first); leaves depth testing, culling and blending off.
  void Draw(Gpu& gpu, const present::Art& art, const FaceShot& shot, int width, int height);

  // The head's height a shot's size stands for, in metres: a face and a little of what is round it.
  static constexpr float kFaceMetres = 0.36f;

 private:
  FigureModels& models_;
};

}  // namespace render
