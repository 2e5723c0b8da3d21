// Material colour properties.
#include "engine/render/Material.h"

namespace engine {

void Material::SetColor(std::string_view property, Color value) {
  // The map's transparent comparison looks up by string_view, so a string is built only for a new
  // property.
  if (auto it = colors_.find(property); it != colors_.end()) {
    it->second = value;
  } else {
    colors_.emplace(std::string(property), value);
  }
  // Setting an equal colour counts as a change too.
  ++changes_;
}

Color Material::GetColor(std::string_view property) const {
  const auto it = colors_.find(property);
  return it == colors_.end() ? Color::Black() : it->second;
}

}  // namespace engine
