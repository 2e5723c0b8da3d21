// What a headless run asks of the active scene at every frame, found once per scene instead.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "scenes/present/Frame.h"

namespace engine {
class Animator;
class GameObject;
class World;
}  // namespace engine

class KillerManager;

// A frame of a run needs to know whether it is in a night and how the scene transition stands; finding
// those by type walks every component of the scene, which at 60 frames a second cost far more than the
// night itself. They are looked up again only when the scene's revision moves (another scene, or an
// object made or freed).
class SceneLandmarks {
 public:
  explicit SceneLandmarks(engine::World& world) : world_(world) {}

  // The scene has a kill manager: it is a night that can be won or lost.
  bool InNight();
  // Where the scene transition stands; None without one.
  present::Fade Transition();
  // The story before night 1 is on screen.
  bool CutSceneShown();

 private:
  void Refresh();

  engine::World& world_;
  std::uint64_t revision_ = 0;
  engine::Handle<KillerManager> killer_;
  engine::Handle<engine::Animator> transition_;
  // The transition's state, read again only when it enters another.
  std::uint64_t transitionSerial_ = ~0ull;
  present::Fade fade_ = present::Fade::None;
  engine::Handle<engine::GameObject> cutScene_;
};
