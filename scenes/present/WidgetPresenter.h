// Presents the screen's widgets: each active rect laid out on the canvas (through its parents, its shake
// included), with its picture, text, fill, state and tap target, bottom first; and the open dropdown list.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/object/Handle.h"
#include "scenes/present/Frame.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Image;
class Jitter;
class Scene;
class Slider;
class Text;
class Toggle;
class UiRect;
}  // namespace engine

namespace present {

class CameraButtonMark;
class CaptionStrip;
class TapInput;

class WidgetPresenter {
 public:
  // Canvas units per metre of shake: a jitter of 2 cm moves a widget by about 12 pixels.
  static constexpr float kUnitsPerMetre = 600.0f;

  // Finds every rect and its widget parts, and the order they are drawn in (once per scene: a rect's
  // layer is read here).
  void Bind(engine::Scene& scene);
  // `input` says which widget has the keyboard's focus and which dropdown is open.
  void Present(Frame& frame, const TapInput& input);
  // Where this frame's captions go: the caption strip on the highest layer, if one is shown.
  std::optional<Rect> CaptionStripBox() const { return strip_; }

 private:
  struct Node {
    engine::GameObject* object = nullptr;
    engine::Handle<engine::GameObject> handle;
    const engine::UiRect* rect = nullptr;
    int parent = -1;  // the nearest ancestor with a rect
    int layer = 0;    // never below the parent's
    engine::Image* image = nullptr;
    const engine::Text* text = nullptr;
    const engine::Button* button = nullptr;
    const engine::Toggle* toggle = nullptr;
    const engine::Slider* slider = nullptr;
    const engine::Dropdown* dropdown = nullptr;
    const engine::Jitter* jitter = nullptr;
    const CameraButtonMark* camera = nullptr;
    const CaptionStrip* strip = nullptr;
    // The picture, resolved from the sprite's name whenever the sprite changes.
    std::uint64_t spriteSerial = ~0ull;
    Art art;
    // This frame.
    bool laid = false;
    Rect box;
  };

  void Lay(Node& node, double seconds);
  void Emit(Frame& frame, Node& node, const engine::GameObject* focused, int chosenCamera) const;
  static void PresentList(Frame& frame, const TapInput& input);

  std::vector<Node> nodes_;           // in creation order: a parent before its children
  std::vector<std::uint32_t> order_;  // bottom first
  std::optional<Rect> strip_;         // the top caption strip laid out by the last Present
};

}  // namespace present
