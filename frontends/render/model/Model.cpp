// The model's look-ups by name and a node's rest placement as a matrix.
#include "frontends/render/model/Model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace render {

// Composes a node's local matrix and finds nodes and animations by a linear search for an exact
// name.
glm::mat4 NodeTransform::Matrix() const {
  // Scale acts first, then rotation, then translation: with scale 2 and a shift of 5, x = 1 lands
  // at 7.
  return glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation) *
         glm::scale(glm::mat4(1.0f), scale);
}

int Model::NodeNamed(std::string_view name) const {
  const auto at = std::find_if(nodes.begin(), nodes.end(), [&](const ModelNode& n) { return n.name == name; });
  return at == nodes.end() ? -1 : static_cast<int>(at - nodes.begin());
}

// The pointer leads into `animations` and lasts only until that vector changes.
const ModelAnimation* Model::AnimationNamed(std::string_view name) const {
  const auto at =
      std::find_if(animations.begin(), animations.end(), [&](const ModelAnimation& a) { return a.name == name; });
  return at == animations.end() ? nullptr : &*at;
}

}  // namespace render
