// Each widget from its record's state, in the colours the game's widgets have always had.
#include "frontends/render/UiPass.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

using engine::Color;
using present::WidgetKind;

const Color kPanel{0.08f, 0.08f, 0.1f, 1};
const Color kEdge{0.55f, 0.55f, 0.6f, 1};
const Color kAccent{0.75f, 0.12f, 0.1f, 1};
const Color kLight{0.9f, 0.9f, 0.88f, 1};
const Color kFocus{1.0f, 0.85f, 0.2f, 1};

// A camera button's marks on the map: the camera watched, and one whose signal is lost.
const Color kChosenFill{0.12f, 0.34f, 0.18f, 1};
const Color kChosenEdge{0.55f, 1.0f, 0.62f, 1};
const Color kLostEdge{0.8f, 0.15f, 0.12f, 1};

}  // namespace

UiPass::UiPass(const Batch2DProgram& program, const GlyphAtlas& font, GLuint glyphs, ArtLibrary& art,
               const GalleryView& gallery)
    : batch_(program, font, glyphs), art_(art), gallery_(gallery) {}

// Plain, Gradient and Static are painted by the batch alone and return early; the other kinds
// reach the texture at the end, Scream with its tint possibly dimmed on the way.
void UiPass::DrawPicture(Gpu& gpu, const present::Frame& frame, const present::Widget& w) {
  Color tint = w.fill;
  switch (w.art.kind) {
    case present::ArtKind::Plain:
      // The fill grows from the left edge: an amount of 0.25 in a rect 200 wide paints 50. The
      // clamp keeps it inside the rect.
      batch_.Rect({w.rect.x, w.rect.y, w.rect.w * std::clamp(w.fillAmount, 0.0f, 1.0f), w.rect.h}, tint);
      return;
    case present::ArtKind::Gradient:
      batch_.Gradient(w.rect, tint, tint.WithAlpha(0));
      return;
    case present::ArtKind::Static:
      batch_.Static(w.rect, tint, 3);
      return;
    case present::ArtKind::Scream:
      // Players who asked for fewer flashes see the scream dimmed.
      if (frame.effects.reduceFlashing) tint = {tint.r * 0.45f, tint.g * 0.45f, tint.b * 0.45f, tint.a};
      break;
    default:
      break;
  }
  // A live picture from the gallery wins; art_ is asked for a texture only when the gallery
  // returns 0.
  const GLuint live = gallery_.PictureOf(frame, w);
  batch_.Picture(w.rect, live ? live : art_.Texture(gpu, w.art), tint, w.fillAmount);
}

// Paints in layers, each over the ones before: picture or panel, map marks, dimming, the control's
// own parts, text, focus ring. Reordering the blocks changes what hides what.
void UiPass::DrawWidget(Gpu& gpu, const present::Frame& frame, const present::Widget& w) {
  const present::Rect& box = w.rect;
  if (w.hasImage) {
    DrawPicture(gpu, frame, w);
  } else if (w.kind == WidgetKind::Button || w.kind == WidgetKind::Dropdown) {
    batch_.Rect(box, kPanel);
    batch_.Outline(box, kEdge, 2);
  }
  if (w.selected) {
    // This fill is opaque, so it hides the widget's picture or panel.
    batch_.Rect(box, kChosenFill);
    batch_.Outline(box, kChosenEdge, 4);
  }
  if (w.signalLost) {
    batch_.Static(box, {0.55f, 0.55f, 0.6f, 0.45f}, 4);
    // On a selected widget the red edge is 2 wide instead of 4, so part of the green edge beneath
    // still shows.
    batch_.Outline(box, kLostEdge, w.selected ? 2 : 4);
  }
  // Drawn before the text, so a disabled button's label keeps its full colour.
  if (w.kind == WidgetKind::Button && !w.interactable) batch_.Rect(box, {0, 0, 0, 0.55f});
  if (w.kind == WidgetKind::Toggle) {
    // In a box 60 high the check is 48 square and starts 6 below the top; its mark, inset by 9 on
    // each side, is 30 square.
    const float side = std::min(box.h, 48.0f);
    const present::Rect check{box.x + 6, box.y + (box.h - side) * 0.5f, side, side};
    batch_.Rect(check, kPanel);
    batch_.Outline(check, kEdge, 3);
    if (w.on) batch_.Rect({check.x + 9, check.y + 9, side - 18, side - 18}, kAccent);
  }
  if (w.kind == WidgetKind::Slider) {
    const float t = std::clamp(w.value, 0.0f, 1.0f);
    const present::Rect track{box.x, box.y + box.h * 0.5f - 5, box.w, 10};
    batch_.Rect(track, {0.2f, 0.2f, 0.22f, 1});
    batch_.Rect({track.x, track.y, track.w * t, track.h}, kAccent);
    const float knob = std::min(box.h, 44.0f);
    // The knob is centred on the end of the fill, so at 0 or 1 half of it reaches past the box: 22
    // units for a knob of 44.
    batch_.Rect({box.x + box.w * t - knob * 0.5f, box.y + (box.h - knob) * 0.5f, knob, knob}, kLight);
  }
  if (w.kind == WidgetKind::Dropdown) {
    // The caption's box ends 54 short of the right edge (16 + w - 70), which leaves 10 before the
    // arrow's left corner at 44.
    batch_.Text(frame.Text(w.caption), {box.x + 16, box.y, box.w - 70, box.h}, kLight,
                std::min(box.h * 0.5f, 30.0f), present::TextAlign::Left, false);
    const std::array<engine::Vec2, 3> arrow{{{box.x + box.w - 44, box.y + box.h * 0.5f - 6},
                                             {box.x + box.w - 20, box.y + box.h * 0.5f - 6},
                                             {box.x + box.w - 32, box.y + box.h * 0.5f + 6}}};
    batch_.Polygon(arrow, std::span(&kLight, 1));
  }
  if (!w.text.empty())
    batch_.Text(frame.Text(w.text), box, w.textColor, static_cast<float>(w.fontSize), w.align);
  // The ring's rect is 4 larger on each side, so it surrounds the widget.
  if (w.focused) batch_.Outline({box.x - 4, box.y - 4, box.w + 8, box.h + 8}, kFocus, 3);
}

void UiPass::DrawOpenList(const present::Frame& frame) {
  const present::OpenList& list = frame.list;
  if (!list.open) return;
  batch_.Rect(list.rect, kPanel);
  // Rows index the frame's shared listOptions from firstOption: with firstOption 4, row 2 shows
  // entry 6. The second test stops the loop when the list claims more options than the frame
  // holds.
  for (std::uint32_t i = 0; i < list.optionCount && list.firstOption + i < frame.listOptions.size(); ++i) {
    const present::Rect row{list.rect.x, list.rect.y + static_cast<float>(i) * list.rowHeight, list.rect.w,
                            list.rowHeight};
    // `chosen` counts rows of this list, not entries of listOptions; a negative value highlights
    // none.
    if (static_cast<int>(i) == list.chosen) batch_.Rect(row, {0.3f, 0.06f, 0.05f, 1});
    batch_.Outline(row, {0.3f, 0.3f, 0.33f, 1}, 1);
    batch_.Text(frame.Text(frame.listOptions[list.firstOption + i]), {row.x + 16, row.y, row.w - 32, row.h},
                kLight, 28, present::TextAlign::Left, false);
  }
  batch_.Outline(list.rect, kEdge, 2);
}

void UiPass::DrawCaptions(const present::Frame& frame) {
  // Each in the line of its screen's strip the presenter gave it, which no control shares.
  for (const present::Caption& caption : frame.captions) {
    // Scaled by the caption's alpha so that strip and letters fade together: at 0.5 the strip is
    // at 0.35.
    batch_.Rect(caption.rect, {0, 0, 0, 0.7f * caption.alpha});
    batch_.Text(frame.Text(caption.text), caption.rect, {1, 1, 0.85f, caption.alpha}, caption.fontSize,
                present::TextAlign::Center, false);
  }
}

// Only records into batch_, in canvas units; Draw sends it to the target later, so Build has to
// come first. Widgets are painted in the frame's order, then the open list over them, then the
// captions over both.
void UiPass::Build(Gpu& gpu, const present::Frame& frame) {
  batch_.Begin(present::kCanvasWidth, present::kCanvasHeight);
  // The pictures the widgets may switch to, one a frame from the second on: the first frame comes as
  // soon as it can, no frame grows by more than one picture, and a switch later paints or uploads nothing.
  if (built_) art_.PaintOneOf(gpu, frame.ahead);
  built_ = true;
  for (const present::Widget& widget : frame.widgets) DrawWidget(gpu, frame, widget);
  DrawOpenList(frame);
  DrawCaptions(frame);
}

void UiPass::Draw(Gpu& gpu, const present::Frame& frame) {
  // The time wraps each hour (7205.5 becomes 5.5), because a float that kept growing would lose
  // the fractions of a second that animation needs.
  batch_.Flush(gpu, static_cast<float>(std::fmod(frame.animationSeconds, 3600.0)));
}

}  // namespace render
