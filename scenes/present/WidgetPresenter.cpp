// The widgets' records: laid out in creation order (parents first), emitted in drawing order.
#include "scenes/present/WidgetPresenter.h"

#include <algorithm>
#include <unordered_map>

#include "engine/fx/Jitter.h"
#include "engine/object/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/night/CameraSwitch.h"
#include "game/night/MonitorTurn.h"
#include "scenes/present/ArtTable.h"
#include "scenes/present/CameraButtonMark.h"
#include "scenes/present/CaptionStrip.h"
#include "scenes/present/JitterMotion.h"
#include "scenes/present/TapInput.h"

namespace present {
namespace {

// Flattens the scene's UiRect objects into nodes and writes the visible or tappable ones into the
// frame as widgets. Bind records each node's parent index and a drawing order sorted by layer.
// Present first lays out all nodes in creation order, because a child's box is worked out from its
// parent's box of the same frame, and only then emits them in drawing order. An open dropdown's
// list is added last, from the state TapInput keeps.
TextAlign AlignOf(engine::UiRect::Align a) {
  switch (a) {
    case engine::UiRect::Align::Left:
      return TextAlign::Left;
    case engine::UiRect::Align::Right:
      return TextAlign::Right;
    case engine::UiRect::Align::Center:
      break;
  }
  return TextAlign::Center;
}

bool On(const engine::Component* c) {
  return c && c->enabled();
}

}  // namespace

void WidgetPresenter::Bind(engine::Scene& scene) {
  nodes_.clear();
  order_.clear();
  strip_.reset();
  std::unordered_map<const engine::GameObject*, int> index;
  scene.ForEachObject([&](engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::UiRect>();
    // An object without a rect gets no node; the search below passes over it, so its children hang
    // from the nearest rect further up.
    if (!rect) return;
    Node node;
    node.object = &object;
    node.handle = engine::Handle<engine::GameObject>(&object);
    node.rect = rect;
    node.layer = rect->layer;
    // Objects are made after their parents, so the nearest ancestor with a rect is indexed already.
    for (const engine::GameObject* up = object.parent(); up; up = up->parent())
      if (auto it = index.find(up); it != index.end()) {
        node.parent = it->second;
        // A child never lies below its parent: under a parent on layer 5, a child set to 2 gets 5
        // and one set to 7 keeps 7. The parent's value was raised the same way, so this holds down
        // the whole chain.
        node.layer = std::max(node.layer, nodes_[static_cast<std::size_t>(it->second)].layer);
        break;
      }
    node.image = object.GetComponent<engine::Image>();
    node.text = object.GetComponent<engine::Text>();
    node.button = object.GetComponent<engine::Button>();
    node.toggle = object.GetComponent<engine::Toggle>();
    node.slider = object.GetComponent<engine::Slider>();
    node.dropdown = object.GetComponent<engine::Dropdown>();
    node.jitter = object.GetComponent<engine::Jitter>();
    node.camera = object.GetComponent<CameraButtonMark>();
    node.strip = object.GetComponent<CaptionStrip>();
    // The size before the push is the index the node is about to get.
    index[&object] = static_cast<int>(nodes_.size());
    nodes_.push_back(std::move(node));
  });
  order_.resize(nodes_.size());
  // Indices are sorted rather than the nodes, since parent refers to positions in nodes_ and
  // layout relies on their creation order.
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // Higher layers on top; equal layers keep the order of creation.
  std::stable_sort(order_.begin(), order_.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return nodes_[a].layer < nodes_[b].layer; });
}

void WidgetPresenter::Lay(Node& node, double seconds) {
  node.laid = node.object->activeInHierarchy() && node.rect->enabled();
  if (!node.laid) return;
  Rect parent{0, 0, kCanvasWidth, kCanvasHeight};
  // An ancestor whose rect is disabled is passed over, and the child is placed in the next one
  // that is laid out. With none left, the whole canvas serves as the parent.
  for (int up = node.parent; up >= 0; up = nodes_[static_cast<std::size_t>(up)].parent)
    if (const Node& p = nodes_[static_cast<std::size_t>(up)]; p.laid) {
      parent = p.box;
      break;
    }
  const engine::UiRect& r = *node.rect;
  // A size of zero or less on an axis means the parent's full extent on that axis.
  const float w = r.size.x > 0 ? r.size.x : parent.w;
  const float h = r.size.y > 0 ? r.size.y : parent.h;
  // The anchor is a fraction of the parent and the pivot a fraction of the widget itself. In a
  // parent 1280 wide at x 0, a widget 200 wide with anchor and pivot 0.5 and position 0 gets x = 0
  // + 640 + 0 - 100 = 540.
  node.box = {parent.x + r.anchor.x * parent.w + r.position.x - r.pivot.x * w,
              parent.y + r.anchor.y * parent.h + r.position.y - r.pivot.y * h, w, h};
  if (node.jitter && node.jitter->enabled()) {
    const engine::Vec3 shake =
        JitterOffset(node.jitter->amplitude, node.jitter->frequency, seconds, node.object->id());
    // The shake goes into the stored box, so children laid out later move along with it.
    node.box.x += shake.x * kUnitsPerMetre;
    node.box.y += shake.y * kUnitsPerMetre;
  }
}

void WidgetPresenter::Emit(Frame& frame, Node& node, const engine::GameObject* focused,
                           int chosenCamera) const {
  const bool image = On(node.image);
  const bool text = On(node.text) && !node.text->text.empty();
  const bool button = On(node.button), toggle = On(node.toggle), slider = On(node.slider);
  const bool dropdown = On(node.dropdown);
  const bool control = button || toggle || slider || dropdown;
  const bool pressable = (button && node.button->interactable) || toggle || slider || dropdown;
  // A picture that can be seen blocks what is under it; so does a button that cannot be pressed.
  const bool blocks =
      node.rect->blocksTaps && ((image && node.image->color.a > 0.01f) || node.button || pressable);
  // A fully transparent image is still emitted when it belongs to a control or blocks taps. One
  // with alpha 0.005 is emitted to be drawn, but does not block by its image alone.
  if (!(image && node.image->color.a > 0) && !text && !control && !blocks) return;

  Widget& w = frame.widgets.emplace_back();
  // The order settles objects that carry several components: a dropdown that also has a button and
  // an image is a Dropdown.
  w.kind = dropdown ? WidgetKind::Dropdown
           : slider ? WidgetKind::Slider
           : toggle ? WidgetKind::Toggle
           : button ? WidgetKind::Button
           : image  ? WidgetKind::Panel
                    : WidgetKind::Label;
  w.rect = node.box;
  w.layer = node.layer;
  if (image) {
    // The art is looked up again only when the sprite's serial has changed.
    if (node.image->SpriteSerial() != node.spriteSerial) {
      node.spriteSerial = node.image->SpriteSerial();
      node.art = ArtOf(node.image->sprite());
    }
    w.hasImage = true;
    w.art = node.art;
    w.fill = node.image->color;
    w.fillAmount = node.image->fillAmount;
    for (const std::string& sprite : node.image->ahead) frame.ahead.push_back(ArtOf(sprite));
  }
  if (text) {
    w.text = frame.AddText(node.text->text);
    w.fontSize = node.text->fontSize;
    w.textColor = node.text->color;
  }
  w.align = AlignOf(node.rect->textAlign);
  w.interactable = pressable;
  w.focused = node.object == focused;
  if (toggle) w.on = node.toggle->isOn;
  if (const CameraButtonMark* camera = node.camera) {
    w.selected = camera->place == chosenCamera;
    const engine::Image* picture = camera->picture.Get();
    // A button with no picture to ask does not count as having lost its signal.
    w.signalLost = picture && !picture->enabled();
  }
  if (slider) w.value = node.slider->NormalizedValue();
  if (dropdown && !node.dropdown->options.empty()) {
    const auto& options = node.dropdown->options;
    // With three options, a value of 7 picks index 2 and -1 picks 0. The check for an empty list
    // matters here, as the upper bound would otherwise be -1, below the lower one.
    const int chosen = std::clamp(node.dropdown->value, 0, static_cast<int>(options.size()) - 1);
    w.caption = frame.AddText(options[static_cast<std::size_t>(chosen)]);
  }
  w.blocksTaps = blocks;
  w.target = node.handle;
}

void WidgetPresenter::PresentList(Frame& frame, const TapInput& input) {
  const engine::Dropdown* dropdown = input.OpenDropdown();
  if (!dropdown || dropdown->options.empty()) return;
  OpenList& list = frame.list;
  list.open = true;
  list.rect = input.OpenListRect();
  list.rowHeight = TapInput::kRowHeight;
  // Passed on as it stands, without the clamp Emit applies to the caption.
  list.chosen = dropdown->value;
  // Taken before the options are added, so the list owns a run of listOptions: with 4 entries
  // there already and 3 options, it covers indices 4 to 6.
  list.firstOption = static_cast<std::uint32_t>(frame.listOptions.size());
  list.optionCount = static_cast<std::uint32_t>(dropdown->options.size());
  for (const std::string& option : dropdown->options) frame.listOptions.push_back(frame.AddText(option));
}

void WidgetPresenter::Present(Frame& frame, const TapInput& input) {
  for (Node& node : nodes_) Lay(node, frame.realSeconds);
  const engine::GameObject* focused = input.Focused();
  // The camera whose feed the player at the monitor has chosen; none from the armchair.
  const int chosen = MonitorTurn::MonitorActive() ? CameraSwitch::lastCamera() : 0;
  // Cleared each frame so that a strip no longer laid out leaves no old box behind. If several are
  // laid out, the last in drawing order is kept.
  strip_.reset();
  for (std::uint32_t i : order_) {
    Node& node = nodes_[i];
    if (!node.laid) continue;
    Emit(frame, node, focused, chosen);
    if (node.strip) strip_ = node.box;
  }
  PresentList(frame, input);
}

}  // namespace present
