// Reads the glow colour that the generator's indicator (and anything else) keeps in its material.
#include "frontends/desktop/MaterialGlow.h"

#include "engine/render/Material.h"

namespace desktop {

engine::Color EmissionOf(const engine::GameObject& object) {
  const engine::Material* material = object.GetComponent<engine::Material>();
  if (!material || !material->enabled() || !material->HasColor("_EmissionColor")) return {0, 0, 0, 0};
  return material->GetColor("_EmissionColor");
}

}  // namespace desktop
