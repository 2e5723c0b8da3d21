// A model posed at a moment: each node's local placement (its rest, or what an animation says at a
// time), every node's place in the model's space, and the joint matrices a skin is drawn with. Kept and
// reused from frame to frame, so posing allocates nothing once it has its size.
#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "frontends/render/model/Model.h"

namespace render {

class ModelPose {
 public:
  // Every node at its rest placement.
  void Rest(const Model& model);
  // Every node at its rest, then the animated ones where `animation` has them at `seconds` (held at the
  // first key before it and at the last one after it: looping is the caller's choice).
  void Sample(const Model& model, const ModelAnimation& animation, float seconds);
  // The nodes' places in the model's space, from their local placements; call after Rest or Sample.
  void Solve(const Model& model);

  const NodeTransform& Local(int node) const { return local_[static_cast<std::size_t>(node)]; }
  const glm::mat4& World(int node) const { return world_[static_cast<std::size_t>(node)]; }
  // The skin's joint matrices (joint's place times its inverse bind), in the skin's joint order.
  void Joints(const Model& model, int skin, std::vector<glm::mat4>& out) const;

  // Where a vertex of a skinned primitive goes with these joint matrices: what the skinning program does,
  // done on the CPU for tests and for aiming at a point of the body.
  static glm::vec3 Skinned(const ModelVertex& vertex, const std::vector<glm::mat4>& joints);
  // One sampler's value at `seconds`, as (x, y, z, w); a rotation comes back normalized.
  static glm::vec4 Value(const AnimationSampler& sampler, float seconds, bool rotation);

 private:
  std::vector<NodeTransform> local_;
  std::vector<glm::mat4> world_;
  std::vector<char> solved_;
};

}  // namespace render
