// Builds the cut scene played before night 1: three lines of story, then the night itself.
#pragma once

struct MenuParts;

class CutSceneBuilder {
 public:
  // The story's length in seconds of game time; its last animation event launches the night.
  static constexpr float kSeconds = 7.5f;

  // Hidden until PlayNight::CutSceneOrPlay shows it; "skip" launches the night at once.
  static void Build(MenuParts& parts);
};
