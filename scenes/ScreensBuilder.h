// Builds what a night shows on screen: the clock, the controls of the office and of the monitor, the
// scream, the random event's panel, the kill and win screens with their buttons, and the pause screen.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

struct NightParts;

class ScreensBuilder {
 public:
  // The parts enemies need (the scream picture, the random event's panel) exist after this.
  static void BuildCanvas(NightParts& parts);
  // The controls and end screens, once every script they call exists.
  static void BuildControls(NightParts& parts);

 private:
  struct Rect {
    engine::Vec2 anchor;
    engine::Vec2 pivot;
    engine::Vec2 position;
    engine::Vec2 size;
  };

  static engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, const Rect& rect,
                                   const std::string& sprite, engine::Color color, int layer);
  static engine::Button& MakeButton(engine::GameObject& parent, const std::string& name,
                                    const std::string& label, const Rect& rect);
  static void OfficeControls(NightParts& parts);
  static void MonitorControls(NightParts& parts);
  static void KillScreens(NightParts& parts);
  static void WinScreen(NightParts& parts);
  static void PauseScreen(NightParts& parts);
};
