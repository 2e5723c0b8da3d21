// Records the nights played in a world as replays, whatever frontend plays them.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Time.h"
#include "frontends/sim/Replay.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

// As each night scene is built it gets a replay of its own, which says where the world's random numbers
// stand then (the seed the world was given and the count drawn since) without drawing any: recording
// changes nothing of the night. Every control the player uses (a tap
// or a key, judged against the frame the player saw, ends up pressing one of the scene's controls) and
// every pause and resume of the system is added with its time. The replay is handed to `keep` after
// every input; a night ends with leaving it (the menu, a retry), which is not recorded.
class ReplayRecorder : public std::enable_shared_from_this<ReplayRecorder> {
 public:
  using Keep = std::function<void(const Replay&)>;

  // The world keeps the recorder for as long as it lives.
  static std::shared_ptr<ReplayRecorder> Attach(engine::World& world, Keep keep);

  ReplayRecorder(engine::World& world, Keep keep) : world_(world), keep_(std::move(keep)) {}

 private:
  void OnBuilding(engine::Scene& scene);
  void OnActivated(engine::Scene& scene);
  void Record(const PlayerAction& action);

  engine::World& world_;
  Keep keep_;
  std::optional<Replay> replay_;  // the night being recorded
  engine::Duration start_{};
};
