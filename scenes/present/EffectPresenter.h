// Presents the full-screen effects: the strongest glitch of the scene, the fade of its scene transition
// and the shake of a scream in the player's face.
#pragma once

#include <cstdint>
#include <vector>

#include "scenes/present/Frame.h"

namespace engine {
class AnalogGlitch;
class Animator;
class DigitalGlitch;
class Scene;
}  // namespace engine

namespace present {

class EffectPresenter {
 public:
  // Finds the glitch effects and the transition's animator (once per scene).
  void Bind(engine::Scene& scene);
  // After the screens are in the frame: a scream shakes the picture unless flashing is reduced.
  void Present(Frame& frame, bool reduceFlashing);

 private:
  float FadeNow();

  std::vector<const engine::DigitalGlitch*> digital_;
  std::vector<const engine::AnalogGlitch*> analog_;
  const engine::Animator* transition_ = nullptr;
  // The transition's state, named once per state entry.
  std::uint64_t stateSerial_ = ~0ull;
  Fade fade_ = Fade::None;
};

}  // namespace present
