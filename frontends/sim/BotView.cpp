// The questions a bot asks of its view.
#include "frontends/sim/BotView.h"

#include <algorithm>

bool BotView::Sees(present::EnemyKind kind, int place) const {
  return std::any_of(figures.begin(), figures.end(),
                     [&](const Figure& f) { return f.kind == kind && f.place == place; });
}
