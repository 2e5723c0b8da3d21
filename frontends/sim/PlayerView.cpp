// Questions a bot asks about what it sees, and a one-line summary of it.
#include "frontends/sim/PlayerView.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

// Answers yes-or-no questions about a view by searching its lists for an exact name, and renders
// the view as one line. The four queries differ only in the list they pass to Contains, so a
// partial name such as "Kill" matches nothing there; KilledBy looks for a prefix instead.
bool Contains(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

const char* PictureName(PlayerView::Picture p) {
  switch (p) {
    case PlayerView::Picture::None:
      return "none";
    case PlayerView::Picture::Feed:
      return "feed";
    case PlayerView::Picture::Static:
      return "static";
    case PlayerView::Picture::CamerasDown:
      return "cameras down";
    case PlayerView::Picture::NoSignal:
      return "no signal";
  }
  return "?";
}

}  // namespace

bool PlayerView::InFeed(std::string_view who) const {
  return Contains(feedFigures, who);
}
bool PlayerView::InOffice(std::string_view who) const {
  return Contains(officeFigures, who);
}
bool PlayerView::ScreenUp(std::string_view name) const {
  return Contains(screens, name);
}
bool PlayerView::Hears(std::string_view clip) const {
  return Contains(sounds, clip);
}

std::string PlayerView::KilledBy() const {
  for (const std::string& s : screens) {
    // The prefix is five characters long, so "Kill/Varnok" gives "Varnok". With several kill
    // screens up, the first in list order is the one named.
    if (s.starts_with("Kill/")) return s.substr(5);
  }
  return {};
}

std::string PlayerView::Summary() const {
  return fmt::format("{} {} | {} cam {} ({}) [{}] | office [{}] | screens [{}] | sounds [{}]", scene, clock,
                     atMonitor ? "monitor" : "armchair", feed, PictureName(picture),
                     fmt::join(feedFigures, ","), fmt::join(officeFigures, ","), fmt::join(screens, ","),
                     fmt::join(sounds, ","));
}
