// Presents a kill as a jump scare: for the first kLungeSeconds of its kill screen (timed on the unscaled
// clock from when the screen came up: the night's own time stands still under it) the killer lunges at
// the player from where it was last seen (in the office, or out of its camera's feed), the view snaps
// to it (into the monitor's screen for a feed) and the picture shakes; the kill screen, which the
// scripts put up at once, is shown when the lunge is over. The lunge is the picture alone: the kill,
// its sounds and its log lines happen when they did.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "scenes/present/Frame.h"

namespace engine {
class Scene;
}

namespace present {

class FigureMark;
class ScreenMark;

class JumpScarePresenter {
 public:
  // Long enough for a figure's whole lunge (its model's `Lunge` is 1 to 1.5 s): the body's performance,
  // the rush at the eye and the face held there a moment.
  static constexpr double kLungeSeconds = 1.25;
  // The share of the lunge in which the view snaps to the killer.
  static constexpr float kTurnShare = 0.3f;

  // Where the lunge of this frame comes from, and how far through it is.
  struct Lunge {
    EnemyKind kind = EnemyKind::None;
    bool seen = false;  // else it comes out of the dark ahead (the random event has no figure)
    int place = 0;      // 0 the office; i out of camera i's feed
    Placement placement;
    float height = 1.8f;
    engine::Vec2 spot{0.5f, 0.5f};
    float time = 0.0f;  // 0..1
  };

  // How far the view has turned to the killer at `time` (0..1 through the lunge): eased, whole from
  // kTurnShare on.
  static float Turned(float time);
  // The view's rotation from `from` looking at `to`, upright.
  static engine::Quaternion LookingAt(engine::Vec3 from, engine::Vec3 to);

  // Finds the kill screens and the figures of their kinds (once per scene).
  void Bind(engine::Scene& scene);
  // Notes where the killers stand while no kill screen is up, and where the lunge comes from when one
  // comes up. The lunge of this frame, or null once it is over (or when there is none).
  const Lunge* Follow(const Frame& frame);
  // After the office, the monitor and the effects: the lunging figure in place of the killer's own, the
  // view turned to it, the shake (unless flashing is reduced), and a cover that takes every tap.
  static void Present(Frame& frame, const Lunge& lunge, bool reduceFlashing);

 private:
  void Track();

  std::vector<const ScreenMark*> kills_;
  std::vector<const FigureMark*> figures_;
  std::array<Lunge, kEnemyKindCount> stands_{};  // by kind: where it was seen last
  bool killUp_ = false;
  Lunge lunge_;
};

}  // namespace present
