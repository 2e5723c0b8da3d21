// A material's named colour properties (such as "_EmissionColor"), which frontends use to draw its object.
#pragma once

#include <cstdint>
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
  bool HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }
  // Counts colour changes: a frontend reads the colours again only when it moves.
  std::uint64_t Changes() const { return changes_; }

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::uint64_t changes_ = 0;
};

}  // namespace engine
