// The full-screen glitches as real post-processing of the finished frame: shifted bands, a rolling
// vertical jump, split colours, displaced blocks, and the fades of scene transitions.
#pragma once

#include <cstdint>

#include "engine/object/Scene.h"
#include "frontends/desktop/PixelBuffer.h"

namespace desktop {

struct EffectState {
  float digital = 0;  // DigitalGlitch intensity
  float scanLineJitter = 0, verticalJump = 0, horizontalShake = 0, colorDrift = 0;
  float fade = 0;  // black over everything, 0..1

  bool Glitching() const {
    return digital > 0.001f || scanLineJitter > 0.001f || verticalJump > 0.001f || horizontalShake > 0.001f ||
           colorDrift > 0.001f;
  }
};

// The strongest of every enabled glitch on an active object, and the fade of a running transition.
EffectState ReadEffects(engine::Scene& scene);

class PostEffects {
 public:
  // Copies `frame` into `out` (scaled to fill it), glitched as `state` says. `strips` bands for the analog
  // glitch; `reduceFlashing` keeps the shifting but drops the colour flashes.
  static void Compose(const PixelBuffer& frame, PixelBuffer out, const EffectState& state,
                      std::uint64_t frameNumber, double seconds, int strips, bool reduceFlashing);

 private:
  static void ComposeAnalog(const PixelBuffer& frame, PixelBuffer out, const EffectState& state,
                            std::uint64_t frameNumber, double seconds, int strips, bool reduceFlashing);
  static void DisplaceBlocks(PixelBuffer out, float intensity, std::uint64_t frameNumber,
                             bool reduceFlashing);
};

}  // namespace desktop
