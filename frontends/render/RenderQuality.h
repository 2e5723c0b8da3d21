// The graphics quality levels the settings offer, and what each one costs the GPU: the picture's
// resolution, the lamp's shadows, the feed's size and grain, the glitch's bands.
#pragma once

#include <string>
#include <vector>

namespace render {

struct RenderQuality {
  float resolutionScale = 1.0f;  // of the target, for the office and the widgets
  int shadowSize = 0;            // pixels of each face of the lamp's shadow cube; 0: no shadows
  int shadowTaps = 1;            // samples per shadowed pixel: more is softer
  int feedWidth = 640, feedHeight = 360;
  bool scanLines = true;
  float grain = 0.18f;  // of the moving grain over the feed
  int glitchBands = 64;

  // Low (0), Medium (1), High (2); other levels clamp to the nearest.
  static RenderQuality For(int level);
  // "Low", "Medium", "High", in that order: the settings store the index.
  static const std::vector<std::string>& Names();
  static int Highest() { return static_cast<int>(Names().size()) - 1; }
};

}  // namespace render
