// Asks for full screen at the current resolution and shows that resolution as "<width>x<height>".
#include "game/menu/SetScreenResolution.h"

#include <fmt/format.h>

#include "engine/services/Platform.h"
#include "engine/ui/Text.h"

void SetScreenResolution::Start() {
  SetScreen();
}

void SetScreenResolution::SetScreen() {
  auto& platform = world().platform();
  platform.SetResolution(platform.ScreenWidth(), platform.ScreenHeight(), true);
  if (text) text->text = fmt::format("{}x{}", platform.ScreenWidth(), platform.ScreenHeight());
}
