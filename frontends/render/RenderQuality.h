// The graphics quality levels the settings offer, and what each one costs the GPU: the 3D picture's
// resolution, the lamp's shadows, the feed's size and grain, the glitch's bands. The interface is never
// among them: it is always drawn at the target's own resolution, so its letters stay whole at every level.
#pragma once

#include <string>
#include <vector>

namespace render {

struct RenderQuality {
  // The 3D picture's lines: this share of the target's, and never more than `sceneLines` (a phone's
  // screen has far more pixels than its GPU can fill at a steady frame rate).
  float sceneScale = 1.0f;
  int sceneLines = 1080;
  int shadowSize = 0;  // pixels of each face of the lamp's shadow cube; 0: no shadows
  int shadowTaps = 1;  // samples per shadowed pixel: more is softer
  int feedWidth = 640, feedHeight = 360;
  bool scanLines = true;
  float grain = 0.18f;  // of the moving grain over the feed
  int glitchBands = 64;
  // The longest side a figure's textures keep on the GPU: a larger one is halved until it fits (six
  // visitors' colour maps at 512 would take a phone's texture memory at Low).
  int figureTextureSide = 4096;

  struct Size {
    int width = 0, height = 0;
    constexpr bool operator==(const Size&) const = default;
  };
  // The size the 3D picture is drawn at for a target of `width` x `height`: its shape, at most its size.
  Size SceneSize(int width, int height) const;

  // Low (0), Medium (1), High (2); other levels clamp to the nearest.
  static RenderQuality For(int level);
  // "Low", "Medium", "High", in that order: the settings store the index.
  static const std::vector<std::string>& Names();
  static int Highest() { return static_cast<int>(Names().size()) - 1; }
};

}  // namespace render
