// An image widget: a sprite by name, how much of it is filled, its colour and alpha; shown while enabled.
#pragma once

#include <algorithm>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class Image : public Component {
 public:
  Image() = default;
  explicit Image(std::string initialSprite) : sprite(std::move(initialSprite)) {}

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = std::clamp(a, 0.0f, 1.0f); }
  void SetSprite(std::string name) { sprite = std::move(name); }
  void SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

  std::string sprite;
  // 0..1: the share of the sprite drawn (progress bars).
  float fillAmount = 1.0f;
  Color color = Color::White();
};

}  // namespace engine
