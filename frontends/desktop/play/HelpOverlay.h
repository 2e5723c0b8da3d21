// The help overlay that lists the keys, and the short hint that points to it at start.
#pragma once

#include "frontends/desktop/Canvas.h"

namespace desktop {

void DrawHelp(Canvas& canvas);
void DrawHelpHint(Canvas& canvas);

}  // namespace desktop
