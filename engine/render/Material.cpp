// Material colour properties.
#include "engine/render/Material.h"

namespace engine {

void Material::SetColor(std::string_view property, Color value) {
  if (auto it = colors.find(property); it != colors.end()) {
    it->second = value;
  } else {
    colors.emplace(std::string(property), value);
  }
}

Color Material::GetColor(std::string_view property) const {
  const auto it = colors.find(property);
  return it == colors.end() ? Color::Black() : it->second;
}

}  // namespace engine
