// A dark panel with one row per key, sized to fit the 1280 x 720 canvas; touch players never need it,
// everything is also a tap.
#include "frontends/desktop/play/HelpOverlay.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Localization.h"
#include "frontends/desktop/play/KeyBindings.h"
#include "scenes/SceneControls.h"

namespace desktop {
namespace {

using present::Rect;
using present::TextAlign;
using present::Widget;
using present::WidgetKind;

constexpr float kRowHeight = 28, kTop = 62, kBottom = 44, kWidth = 940, kBorder = 3;
constexpr int kRowFont = 20;

// Setting hasImage with a visible fill makes the panel count as drawn in Drawn, even without text.
void AddPanel(present::Frame& frame, const Rect& rect, engine::Color fill) {
  Widget& w = frame.widgets.emplace_back();
  w.kind = WidgetKind::Panel;
  w.rect = rect;
  w.hasImage = true;
  w.fill = fill;
}

void AddLabel(present::Frame& frame, std::string_view text, const Rect& rect, engine::Color color, int size,
              TextAlign align) {
  Widget& w = frame.widgets.emplace_back();
  w.kind = WidgetKind::Label;
  w.rect = rect;
  w.text = frame.AddText(text);
  w.fontSize = size;
  w.textColor = color;
  w.align = align;
  // A label lets taps through to whatever lies under it, so the hint never takes a tap from the
  // game.
  w.blocksTaps = false;
}

// The night's highest camera number (0 where there is no night): keys 1 to 9 choose a camera.
int Cameras(engine::World& world) {
  // Stays 0 without an active scene, without SceneControls in it, or when no control has the
  // camera action.
  int cameras = 0;
  const engine::Scene* scene = world.scenes().Active();
  if (const auto* controls = scene ? scene->FindComponent<SceneControls>() : nullptr)
    for (const SceneControls::Control& control : controls->controls())
      if (control.action == "camera") cameras = std::max(cameras, control.index);
  // Only the digits 1 to 9 pick cameras, so a night with 12 would still be listed as 9.
  return std::min(cameras, 9);
}

// Filters the rows first, because the panel's height and centring follow from how many are left.
void AddList(present::Frame& frame, engine::World& world) {
  engine::Localization& terms = world.localization();
  const int cameras = Cameras(world);
  std::vector<std::string> rows;
  for (const std::string& row : KeyBindings::Help())
    if (row != KeyBindings::kCameraRow || cameras > 0) rows.push_back(row);
  // All 19 rows of KeyBindings::Help give 62 + 28 * 19 + 44 = 638, so the panel starts at y = 41.
  // With its border the canvas holds at most 21 rows; a longer list needs a smaller kRowHeight.
  const float h = kTop + kRowHeight * static_cast<float>(rows.size()) + kBottom;
  const Rect panel{(present::kCanvasWidth - kWidth) / 2, (present::kCanvasHeight - h) / 2, kWidth, h};
  // The border is a larger panel behind the real one, so it has to be added first.
  AddPanel(frame, {panel.x - kBorder, panel.y - kBorder, panel.w + 2 * kBorder, panel.h + 2 * kBorder},
           {0.6f, 0.1f, 0.08f, 1});
  AddPanel(frame, panel, {0.02f, 0.02f, 0.03f, 0.96f});
  AddLabel(frame, terms.Text("Keys/Title"), {panel.x, panel.y + 8, panel.w, 48}, {1, 1, 1, 1}, 34,
           TextAlign::Center);
  float y = panel.y + kTop;
  for (const std::string& row : rows) {
    AddLabel(frame, terms.Format(row, {{"Count", std::to_string(cameras)}}),
             {panel.x + 30, y, 200, kRowHeight}, {1.0f, 0.85f, 0.3f, 1}, kRowFont, TextAlign::Left);
    // The second column starts 240 in and is 670 wide, which leaves the same 30 margin on the
    // right as on the left.
    AddLabel(frame, terms.Text(row + "/Does"), {panel.x + 240, y, panel.w - 270, kRowHeight},
             {0.9f, 0.9f, 0.9f, 1}, kRowFont, TextAlign::Left);
    y += kRowHeight;
  }
  // The rows end 44 above the panel's bottom and this line starts 38 above it, so kBottom must
  // stay larger than 38 to keep them apart.
  AddLabel(frame, terms.Text("Keys/Close"), {panel.x, panel.y + h - 38, panel.w, 28}, {0.6f, 0.6f, 0.6f, 1},
           18, TextAlign::Center);
}

// The hint's places, in the order it tries them: the bottom corners, then below the top corners'
// buttons, then the top corners themselves, then the middle of the top and bottom edges.
constexpr Rect kHintPlaces[] = {
    {20, 680, 200, 30},
    {present::kCanvasWidth - 220, 680, 200, 30},
    {20, 128, 200, 30},
    {present::kCanvasWidth - 220, 128, 200, 30},
    {20, 4, 200, 30},
    {present::kCanvasWidth - 220, 4, 200, 30},
    {(present::kCanvasWidth - 200) / 2, 0, 200, 30},
    {(present::kCanvasWidth - 200) / 2, 690, 200, 30},
};

bool Drawn(const Widget& w) {
  return (w.hasImage && w.fill.a > 0.01f) || w.text.size > 0;
}

}  // namespace

// Pause is tried only over a live night, and its result is kept, so Close resumes nothing that
// this overlay did not pause itself.
void HelpOverlay::Toggle(PlayerActions& actions, const present::Frame& shown) {
  if (open_) {
    Close(actions);
    return;
  }
  open_ = true;
  pausedNight_ = shown.view.present && actions.Pause();
}

void HelpOverlay::Close(PlayerActions& actions) {
  // Closing a closed list does nothing, so a caller need not check IsOpen first.
  if (!open_) return;
  open_ = false;
  if (pausedNight_) actions.Resume();
  pausedNight_ = false;
}

// Returns one past the last drawn widget whose rectangle equals the canvas: with such widgets at 0
// and 4 the result is 5. It is 0 when there is none, and the widget count when that screen is the
// last widget.
std::size_t HelpOverlay::TopScreen(const present::Frame& frame) {
  const Rect canvas{0, 0, present::kCanvasWidth, present::kCanvasHeight};
  std::size_t top = 0;
  for (std::size_t i = 0; i < frame.widgets.size(); ++i)
    if (Drawn(frame.widgets[i]) && frame.widgets[i].rect == canvas) top = i + 1;
  return top;
}

Rect HelpOverlay::HintPlace(const present::Frame& frame) {
  // What a screen over the whole canvas covers is not seen, so the hint may lie over it.
  const auto seen = frame.widgets.begin() + static_cast<std::ptrdiff_t>(TopScreen(frame));
  for (const Rect& place : kHintPlaces) {
    // Captions are checked in full, whatever TopScreen says, since they are kept apart from the
    // widgets.
    const bool free = std::none_of(seen, frame.widgets.end(),
                                   [&](const Widget& w) { return Drawn(w) && w.rect.Overlaps(place); }) &&
                      std::none_of(frame.captions.begin(), frame.captions.end(),
                                   [&](const present::Caption& c) { return c.rect.Overlaps(place); });
    if (free) return place;
  }
  // With every place taken the hint still shows, over whatever is in the bottom left corner.
  return kHintPlaces[0];
}

// HintPlace runs before the label is appended, so the hint never finds its own place occupied.
void HelpOverlay::AddTo(present::Frame& frame, double realSeconds, engine::World& world) const {
  if (open_)
    AddList(frame, world);
  else if (realSeconds < kHintSeconds)
    AddLabel(frame, world.localization().Text("Keys/Hint"), HintPlace(frame), {0.7f, 0.7f, 0.7f, 0.8f}, 18,
             TextAlign::Left);
}

}  // namespace desktop
