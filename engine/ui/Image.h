// An image widget: a sprite by name, how much of it is filled, its colour and alpha; shown while enabled.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class Image : public Component {
 public:
  Image() = default;
  explicit Image(std::string initialSprite) : sprite_(std::move(initialSprite)) {}

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = std::clamp(a, 0.0f, 1.0f); }
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name) {
    sprite_ = std::move(name);
    ++spriteSerial_;
  }
  // Counts sprite changes: a frontend that resolved the sprite's name looks at it again only then.
  std::uint64_t SpriteSerial() const { return spriteSerial_; }
  void SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

  // 0..1: the share of the sprite drawn (progress bars).
  float fillAmount = 1.0f;
  Color color = Color::White();
  // The sprites it may switch to: a frontend readies them while it is first shown, so a switch later
  // costs nothing.
  std::vector<std::string> ahead;

 private:
  std::string sprite_;
  std::uint64_t spriteSerial_ = 0;
};

}  // namespace engine
