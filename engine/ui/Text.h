// A text widget: what a label shows, in which colour and size.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"

namespace engine {

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string initial) : text(std::move(initial)) {}

  void SetText(std::string value) { text = std::move(value); }

  std::string text;
  Color color = Color::White();
  int fontSize = 24;
};

}  // namespace engine
