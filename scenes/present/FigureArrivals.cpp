// One time a figure: when it came into sight, or none.
#include "scenes/present/FigureArrivals.h"

#include "scenes/present/FigureMark.h"

namespace present {

std::optional<Figure> FigureArrivals::Note(std::size_t i, const FigureMark& mark, double now) {
  if (i >= since_.size()) since_.resize(i + 1, kAway);
  const std::optional<Placement> placed = mark.Sighted();
  if (!placed) {
    since_[i] = kAway;
    return std::nullopt;
  }
  if (since_[i] == kAway) since_[i] = now;
  Figure figure = mark.SeenAt(*placed);
  const double seconds = now - since_[i];
  if (seconds < Figure::kArriveSeconds) {
    figure.pose = Pose::Arrive;
    figure.poseSeconds = static_cast<float>(seconds);
  }
  return figure;
}

}  // namespace present
