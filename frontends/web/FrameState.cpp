// The frame's records as plain JSON: enums by name or number as the tests know them (Frame.h).
#include "frontends/web/FrameState.h"

namespace web {
namespace {

// Turns a presented frame into a JSON snapshot. Of takes the number, screens and monitor straight
// from the frame and leaves the widget list to Widgets, which filters the widgets and names their
// kinds through KindName. A kind the switch doesn't list comes out as an empty string.
const char* KindName(present::WidgetKind kind) {
  switch (kind) {
    case present::WidgetKind::Panel:
      return "panel";
    case present::WidgetKind::Label:
      return "label";
    case present::WidgetKind::Button:
      return "button";
    case present::WidgetKind::Toggle:
      return "toggle";
    case present::WidgetKind::Slider:
      return "slider";
    case present::WidgetKind::Dropdown:
      return "dropdown";
  }
  return "";
}

nlohmann::json Widgets(const present::Frame& frame) {
  nlohmann::json widgets = nlohmann::json::array();
  for (const present::Widget& w : frame.widgets) {
    const bool pressable = w.interactable && w.target && w.kind != present::WidgetKind::Panel &&
                           w.kind != present::WidgetKind::Label;
    // A label stays only for its text, while a button without text stays as long as it can be
    // pressed; a bare panel is dropped.
    if (!pressable && w.text.empty()) continue;
    // The point is the rectangle's middle: x 100 with w 40 gives 120.
    widgets.push_back({{"kind", KindName(w.kind)},
                       {"text", frame.Text(w.text)},
                       {"x", w.rect.x + w.rect.w / 2},
                       {"y", w.rect.y + w.rect.h / 2},
                       {"pressable", pressable},
                       {"on", w.on}});
  }
  return widgets;
}

}  // namespace

nlohmann::json FrameState::Of(const present::Frame& frame) {
  return {
      {"frames", frame.number},
      {"screens", frame.screens},
      {"monitor", {{"state", static_cast<int>(frame.monitor.state)}, {"feed", frame.monitor.feed}}},
      {"widgets", Widgets(frame)},
  };
}

}  // namespace web
