// The frame's text store, its reset between frames and the comparison that spares an unchanged redraw.
#include "scenes/present/Frame.h"

#include <algorithm>

namespace present {

TextRef Frame::AddText(std::string_view text) {
  const TextRef ref{static_cast<std::uint32_t>(textStore.size()), static_cast<std::uint32_t>(text.size())};
  textStore.append(text);
  return ref;
}

bool Frame::OfficeCovered() const {
  for (Screen screen :
       {Screen::Kill, Screen::Win, Screen::Scream, Screen::Pause, Screen::HowTo, Screen::Refused})
    if (Shows(screen)) return true;
  return false;
}

void Frame::Clear() {
  view = {};
  shapes.clear();
  props.clear();
  lights.clear();
  figures.clear();
  monitor = {};
  widgets.clear();
  ahead.clear();
  list = {};
  listOptions.clear();
  taps.clear();
  effects = {};
  captions.clear();
  screens = 0;
  killer = EnemyKind::None;
  page = EnemyKind::None;
  pageTurn = 0.0f;
  clock = {};
  cues.clear();
  groupVolume = {1.0f, 1.0f};
  audioPaused = false;
  language = {};
  rumble = {};
  textStore.clear();
}

namespace {

// Two lists of records that refer to their frames' text stores look the same when every record is
// equal and every text it names reads the same.
bool SameTexts(const Frame& a, TextRef x, const Frame& b, TextRef y) {
  return a.Text(x) == b.Text(y);
}

// Noise, static and glitches move with the animation clock, so a frame showing one is never still.
bool Animated(const Frame& f) {
  const Effects& e = f.effects;
  if (e.digital > 0 || e.scanLineJitter > 0 || e.verticalJump > 0 || e.horizontalShake > 0 ||
      e.colorDrift > 0)
    return true;
  if (f.monitor.state != MonitorState::None) return true;
  // The dog never lies quite still.
  if (!f.props.empty()) return true;
  // A figure in sight breathes and sways: its model's animations run on the animation clock.
  if (!f.figures.empty()) return true;
  // A tap hint breathes, unless the player asked for fewer flashes.
  if (!e.reduceFlashing &&
      std::any_of(f.taps.begin(), f.taps.end(), [](const TapBox& t) { return t.hinted; }))
    return true;
  for (const Widget& w : f.widgets)
    if (w.hasImage && w.art.kind == ArtKind::Static) return true;
  return false;
}

bool SameWidget(const Frame& a, const Widget& x, const Frame& b, const Widget& y) {
  Widget left = x, right = y;
  left.text = right.text = {};
  left.caption = right.caption = {};
  return left == right && SameTexts(a, x.text, b, y.text) && SameTexts(a, x.caption, b, y.caption);
}

}  // namespace

bool Frame::LooksLike(const Frame& other) const {
  if (quality != other.quality || !(view == other.view) || shapes != other.shapes || props != other.props ||
      lights != other.lights ||
      figures != other.figures || !(effects == other.effects) || screens != other.screens ||
      killer != other.killer || page != other.page || pageTurn != other.pageTurn || taps != other.taps)
    return false;
  if (animationSeconds != other.animationSeconds && (Animated(*this) || Animated(other))) return false;
  Monitor m = monitor, n = other.monitor;
  m.label = n.label = m.heading = n.heading = m.hint = n.hint = {};
  if (!(m == n) || !SameTexts(*this, monitor.label, other, other.monitor.label) ||
      !SameTexts(*this, monitor.heading, other, other.monitor.heading) ||
      !SameTexts(*this, monitor.hint, other, other.monitor.hint))
    return false;
  if (widgets.size() != other.widgets.size() || listOptions.size() != other.listOptions.size() ||
      captions.size() != other.captions.size())
    return false;
  for (std::size_t i = 0; i < widgets.size(); ++i)
    if (!SameWidget(*this, widgets[i], other, other.widgets[i])) return false;
  if (!(list == other.list)) return false;
  for (std::size_t i = 0; i < listOptions.size(); ++i)
    if (!SameTexts(*this, listOptions[i], other, other.listOptions[i])) return false;
  for (std::size_t i = 0; i < captions.size(); ++i)
    if (captions[i].alpha != other.captions[i].alpha || !(captions[i].rect == other.captions[i].rect) ||
        captions[i].fontSize != other.captions[i].fontSize ||
        !SameTexts(*this, captions[i].text, other, other.captions[i].text))
      return false;
  return true;
}

}  // namespace present
