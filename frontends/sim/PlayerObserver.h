// Reads what a player sees and hears off the active scene, for bots, tests and text frontends.
#pragma once

#include <vector>

#include "engine/object/Handle.h"
#include "frontends/sim/PlayerView.h"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
class Text;
class World;
}  // namespace engine

namespace present {
class FeedMark;
class FigureMark;
class MonitorMark;
class ScreenMark;
}  // namespace present

class GeneratorTrigger;
class SceneControls;

// Only what is on screen or audible: figures that stand in the office in view or in the picture the
// monitor shows, screens that are up, sounds that play. Never a countdown or a flag of a script, except
// the few things a player plainly knows (which way they face, whether the lamp is lit).
class PlayerObserver {
 public:
  explicit PlayerObserver(engine::World& world) : world_(world) {}

  PlayerView Look();

 private:
  // The scene's visual parts, found once per scene (a scene's objects are all made when it is built).
  void Index(engine::Scene& scene);
  void LookAtMonitor(PlayerView& view) const;

  engine::World& world_;
  engine::Handle<SceneControls> indexed_;
  engine::Scene* indexedScene_ = nullptr;
  std::vector<engine::Handle<present::FigureMark>> figures_;
  std::vector<engine::Handle<present::FeedMark>> feeds_;
  std::vector<engine::Handle<present::ScreenMark>> screens_;
  std::vector<engine::Handle<engine::AudioSource>> sounds_;
  engine::Handle<present::MonitorMark> monitor_;
  engine::Handle<engine::Text> clock_;
  engine::Handle<engine::GameObject> lampLight_;
  engine::Handle<GeneratorTrigger> generator_;
  engine::Handle<engine::Text> eventText_;
};
