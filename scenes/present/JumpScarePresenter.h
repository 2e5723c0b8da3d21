// Presents a kill as a jump scare: for half a second the killer lunges at the player from where it was
// last seen (in the office, or out of its camera's feed), the view snaps to it and the picture shakes;
// the kill screen, which the scripts put up at once, is shown when the lunge is over.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Vec2.h"
#include "scenes/present/Frame.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace present {

class FigureMark;

class JumpScarePresenter {
 public:
  static constexpr double kLungeSeconds = 0.5;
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

  // Finds the figures of the kinds that have a kill screen (once per scene).
  void Bind(engine::Scene& scene);
  // After the screens are in the frame: notes where the killers stand, and starts a lunge when a kill
  // screen comes up. The lunge of this frame, or null once it is over (or when there is none).
  const Lunge* Follow(const Frame& frame);
  // After the office, the monitor and the effects: the lunging figure in place of the killer's own, the
  // view turned to it, the shake (unless flashing is reduced), and a cover that takes every tap.
  static void Present(Frame& frame, const Lunge& lunge, bool reduceFlashing);

 private:
  struct Entry {
    const engine::GameObject* object;
    const FigureMark* mark;
  };

  void Track();

  std::vector<Entry> figures_;
  std::array<Lunge, kEnemyKindCount> stands_{};  // by kind: where it was seen last
  bool killUp_ = false;
  double start_ = 0.0;
  Lunge lunge_;
};

}  // namespace present
