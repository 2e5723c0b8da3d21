// The monitor's picture, as a texture: a camera's room with its figures in night vision (the room's model
// where it has one, FeedRooms; each figure in it from its own model where its kind has one, FigureModels,
// else a flat silhouette), the camera system waiting for a choice, lost signal, or the lag's static;
// grain and scan lines move with the frame's animation clock.
#pragma once

#include <optional>
#include <string>

#include "frontends/render/Batch2D.h"
#include "frontends/render/FeedRooms.h"
#include "frontends/render/FigureModels.h"
#include "frontends/render/Gpu.h"
#include "frontends/render/RenderQuality.h"
#include "frontends/render/RenderTexture.h"
#include "frontends/render/ShaderProgram.h"
#include "scenes/present/Frame.h"

namespace render {

class FeedPass {
 public:
  // The camera rooms' models are read from `artFolder`; the figures in them are drawn from `figures`.
  FeedPass(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphs, std::string artFolder,
           FigureModels& figures);

  // Draws this frame's picture and returns its texture; 0 when the scene has no monitor.
  GLuint Draw(Gpu& gpu, const present::Frame& frame, const RenderQuality& quality);

 private:
  // How the grade pass treats what was drawn.
  enum class Grade { Plain, NightVision, Snow };
  struct Look {
    Grade grade;
    float grain;
    float scanKeep;  // brightness left on every fourth row; 1: no scan lines
  };
  // `room` is the camera's room where it has a model: the batch then draws only what it cannot.
  // `modelled`: the kinds drawn from their models, which the batch leaves out.
  Look DrawContent(const present::Frame& frame, const RenderQuality& quality, float seconds,
                   const std::optional<FeedRooms::Seen>& room, const KindSet& modelled);
  void DrawRoom(Gpu& gpu, const FeedRooms::Seen& room);
  // The figures of the room as flat shapes standing where the room puts them: what a figure without a
  // model of its own looks like on a feed.
  void DrawSilhouettes(const present::Frame& frame, const FeedRooms::Seen& room, const KindSet& modelled);
  // The room's figures of `modelled` kinds, from their models, lit by the camera's lamp.
  void DrawModels(Gpu& gpu, const present::Frame& frame, const FeedRooms::Seen& room, const KindSet& modelled);
  void DrawIdle(const present::Frame& frame, float seconds);
  void DrawLostSignal(const present::Frame& frame);
  void DrawOverlay(const present::Frame& frame, float seconds);
  void GradeInto(Gpu& gpu, const Look& look, const present::Frame& frame, float seconds);

  Batch2D batch_;    // what the camera shows
  Batch2D overlay_;  // over the graded picture: the label and REC
  RenderTexture content_, picture_;
  ShaderProgram grade_;
  GLint mode_, grain_, scanKeep_, time_, contrast_;
  GlVertexArray empty_;
  FeedRooms rooms_;
  FigureModels& figures_;
};

}  // namespace render
