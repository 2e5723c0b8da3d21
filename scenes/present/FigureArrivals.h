// When each of a presenter's figures came into sight, so the frame shows a figure arriving
// (Pose::Arrive) over its first seconds at a place and standing after that. Timed by the game's clock:
// a paused game holds an arrival where it is.
#pragma once

#include <optional>
#include <vector>

#include "scenes/present/Frame.h"

namespace present {

class FigureMark;

class FigureArrivals {
 public:
  // For `count` figures, none of them in sight yet.
  void Reset(std::size_t count) { since_.assign(count, kAway); }
  // Figure `i` (`mark`) at game time `now`: its record while it is in sight, arriving over its first
  // Figure::kArriveSeconds there; none while it is out of sight (its next sighting is a new arrival).
  std::optional<Figure> Note(std::size_t i, const FigureMark& mark, double now);

 private:
  static constexpr double kAway = -1e300;
  std::vector<double> since_;
};

}  // namespace present
