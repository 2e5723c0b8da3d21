// Keys are found by binary search; linear rotations are spherical, cubic splines Hermite curves over
// each key's tangents scaled by the gap between keys, as glTF defines them.
#include "frontends/render/model/ModelPose.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace render {
namespace {

// Evaluates animation into node placements, then chains them into matrices. Sample starts from
// Rest and overwrites the animated parts with what Value returns; Solve multiplies local
// placements down the tree, and Joints combines the results with the inverse binds. Solve must
// therefore run again after each change of the local placements, before World or Joints is read.
glm::quat AsQuat(glm::vec4 v) {
  return glm::quat(v.w, v.x, v.y, v.z);
}

glm::vec4 AsVec4(glm::quat q) {
  return {q.x, q.y, q.z, q.w};
}

}  // namespace

glm::vec4 ModelPose::Value(const AnimationSampler& sampler, float seconds, bool rotation) {
  const std::vector<float>& t = sampler.times;
  // With no keys, a rotation is the identity, whose 1 sits in w, the last component.
  if (t.empty()) return rotation ? glm::vec4(0, 0, 0, 1) : glm::vec4(0.0f);
  const bool cubic = sampler.interpolation == Interpolation::CubicSpline;
  // The value of key k (the middle one of a cubic spline's three).
  const auto key = [&](std::size_t k) { return sampler.values[cubic ? k * 3 + 1 : k]; };
  const auto finish = [&](glm::vec4 v) { return rotation ? AsVec4(glm::normalize(AsQuat(v))) : v; };
  // These two exits leave only times strictly between the first and last key, so the search below
  // always has a key on both sides.
  if (seconds <= t.front()) return finish(key(0));
  if (seconds >= t.back()) return finish(key(t.size() - 1));
  // Finds the first key later than `seconds`; times must ascend. For keys 0, 1, 2 at 1.25, next is
  // 2, k is 1 and s is 0.25. Exactly at 1, k is already 1 and s is 0.
  const std::size_t next = static_cast<std::size_t>(std::upper_bound(t.begin(), t.end(), seconds) - t.begin());
  const std::size_t k = next - 1;
  const float gap = t[next] - t[k];
  const float s = gap > 0.0f ? (seconds - t[k]) / gap : 0.0f;
  switch (sampler.interpolation) {
    case Interpolation::Step:
      return finish(key(k));
    case Interpolation::Linear:
      if (rotation) return AsVec4(glm::normalize(glm::slerp(AsQuat(key(k)), AsQuat(key(next)), s)));
      return glm::mix(key(k), key(next), s);
    case Interpolation::CubicSpline: {
      const float s2 = s * s, s3 = s2 * s;
      // The curve leaves key k by its out-tangent and reaches the next by its in-tangent: for k =
      // 1 these are values 5 and 6, between the key values 4 and 7.
      const glm::vec4 outTangent = sampler.values[k * 3 + 2] * gap;
      const glm::vec4 inTangent = sampler.values[next * 3] * gap;
      return finish((2 * s3 - 3 * s2 + 1) * key(k) + (s3 - 2 * s2 + s) * outTangent + (-2 * s3 + 3 * s2) * key(next) +
                    (s3 - s2) * inTangent);
    }
  }
  return finish(key(k));
}

void ModelPose::Rest(const Model& model) {
  local_.resize(model.nodes.size());
  for (std::size_t i = 0; i < model.nodes.size(); ++i) local_[i] = model.nodes[i].rest;
}

void ModelPose::Sample(const Model& model, const ModelAnimation& animation, float seconds) {
  Rest(model);
  for (const AnimationChannel& channel : animation.channels) {
    const AnimationSampler& sampler = animation.samplers[static_cast<std::size_t>(channel.sampler)];
    NodeTransform& local = local_[static_cast<std::size_t>(channel.node)];
    const glm::vec4 v = Value(sampler, seconds, channel.path == AnimatedPath::Rotation);
    switch (channel.path) {
      case AnimatedPath::Translation:
        local.translation = glm::vec3(v);
        break;
      case AnimatedPath::Rotation:
        local.rotation = AsQuat(v);
        break;
      case AnimatedPath::Scale:
        local.scale = glm::vec3(v);
        break;
    }
  }
}

void ModelPose::Solve(const Model& model) {
  const std::size_t n = model.nodes.size();
  // Only the count is compared, so a pose moved to another model of equal size needs Rest or
  // Sample first.
  if (local_.size() != n) Rest(model);
  world_.resize(n);
  solved_.assign(n, 0);
  // Parents first, whatever order the file lists the nodes in (the reader refused any cycle).
  for (std::size_t i = 0; i < n; ++i) {
    int at = static_cast<int>(i);
    while (!solved_[static_cast<std::size_t>(at)]) {
      // Climbs to the highest unsolved ancestor, solves it, and starts again from `at`. If node 0
      // hangs from 1 and 1 from 2, the order is 2, 1, 0.
      int ready = at;
      while (model.nodes[static_cast<std::size_t>(ready)].parent >= 0 &&
             !solved_[static_cast<std::size_t>(model.nodes[static_cast<std::size_t>(ready)].parent)])
        ready = model.nodes[static_cast<std::size_t>(ready)].parent;
      const auto r = static_cast<std::size_t>(ready);
      const int parent = model.nodes[r].parent;
      world_[r] = parent >= 0 ? world_[static_cast<std::size_t>(parent)] * local_[r].Matrix() : local_[r].Matrix();
      solved_[r] = 1;
    }
  }
}

void ModelPose::Joints(const Model& model, int skin, std::vector<glm::mat4>& out) const {
  const ModelSkin& s = model.skins[static_cast<std::size_t>(skin)];
  out.resize(s.joints.size());
  for (std::size_t j = 0; j < s.joints.size(); ++j) out[j] = World(s.joints[j]) * s.inverseBinds[j];
}

glm::vec3 ModelPose::Skinned(const ModelVertex& vertex, const std::vector<glm::mat4>& joints) {
  glm::mat4 blend(0.0f);
  // Unused influences and joint numbers beyond the list add nothing; a vertex with no weight at
  // all ends at the origin.
  for (int k = 0; k < 4; ++k)
    if (vertex.weights[k] > 0.0f && vertex.joints[k] < joints.size()) blend += joints[vertex.joints[k]] * vertex.weights[k];
  return glm::vec3(blend * glm::vec4(vertex.position, 1.0f));
}

}  // namespace render
