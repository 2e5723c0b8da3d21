// The office as instances of two unit meshes: every box (shapes and the parts of the figures that have
// no model), every quad, and the monitor's screens last, laid out the way the office pass draws them.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "frontends/render/FigureParts.h"
#include "frontends/render/KindSet.h"
#include "scenes/present/Frame.h"

namespace render {

// One placed box or quad as the vertex shader reads it: world = position + rotation * (scale *
// (center + size * corner)). `emission.a` holds the flags below.
struct Instance {
  engine::Vec3 position;
  engine::Quaternion rotation;
  engine::Vec3 scale;
  engine::Vec3 center;
  engine::Vec3 size;
  engine::Color color;
  engine::Color emission;
};

inline constexpr float kUnlit = 1.0f;     // keeps its colour in the dark and the fog
inline constexpr float kNoShadow = 2.0f;  // casts no shadow (the lamp's own fixture)

class OfficeInstances {
 public:
  // The frame's office; the figures of `modelled` kinds are drawn from their models, not from boxes.
  void Build(const present::Frame& frame, const KindSet& modelled = {});

  const std::vector<Instance>& All() const { return all_; }
  // Every box: the shapes' first, then the figures' parts.
  int Boxes() const { return boxes_; }
  int ShapeBoxes() const { return shapeBoxes_; }
  int FigureBoxes() const { return boxes_ - shapeBoxes_; }
  int Quads() const { return quads_; }
  int Screens() const { return static_cast<int>(all_.size()) - boxes_ - quads_; }
  // The lamp whose shadows are drawn, or null when it is off.
  const present::Light* ShadowLight() const { return shadowLight_; }

 private:
  void AddShape(const present::Shape& shape);
  void AddFigure(const present::Figure& figure, engine::Vec3 eye);
  float Flags(const present::Placement& placement, engine::Vec3 center, engine::Vec3 size, bool unlit,
              bool mayShadow) const;

  std::vector<Instance> all_;
  std::vector<FigurePart> parts_;
  int shapeBoxes_ = 0, boxes_ = 0, quads_ = 0;
  const present::Light* shadowLight_ = nullptr;
};

}  // namespace render
