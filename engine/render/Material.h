// A material's named colour properties (such as "_EmissionColor"), which frontends use to draw its object.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class Material : public Component {
 public:
  void SetColor(std::string_view property, Color value);
  // Black for a property never set.
  Color GetColor(std::string_view property) const;
  bool HasColor(std::string_view property) const { return colors.find(property) != colors.end(); }

  std::map<std::string, Color, std::less<>> colors;
};

}  // namespace engine
