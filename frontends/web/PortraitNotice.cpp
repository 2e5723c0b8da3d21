// A panel over the whole canvas, and the text large enough to read on a picture a phone's width wide.
#include "frontends/web/PortraitNotice.h"

namespace web {
namespace {

constexpr int kFontSize = 96;

}  // namespace

void PortraitNotice::Follow(bool portrait, PlayerActions& actions, const present::Frame& shown) {
  if (portrait == shown_) return;
  shown_ = portrait;
  if (portrait) {
    pausedNight_ = shown.view.present && actions.Pause();
  } else if (pausedNight_) {
    pausedNight_ = false;
    actions.Resume();
  }
}

void PortraitNotice::AddTo(present::Frame& frame) const {
  if (!shown_) return;
  const present::Rect all{0, 0, present::kCanvasWidth, present::kCanvasHeight};
  present::Widget& panel = frame.widgets.emplace_back();
  panel.kind = present::WidgetKind::Panel;
  panel.rect = all;
  panel.hasImage = true;
  panel.fill = {0, 0, 0, 0.85f};
  present::Widget& label = frame.widgets.emplace_back();
  label.kind = present::WidgetKind::Label;
  label.rect = all;
  label.text = frame.AddText(text_);
  label.fontSize = kFontSize;
  label.textColor = {0.95f, 0.95f, 0.9f, 1};
  label.blocksTaps = false;
}

}  // namespace web
