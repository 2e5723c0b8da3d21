// The scene registry and loader: builders by name, asynchronous loads with held activation, the active scene.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Scene.h"

namespace engine {

class World;

// One scene load. It completes in the end step of an Advance after the one in which it started (never in
// the same frame, so the old scene keeps running at least one more frame), and only while
// allowSceneActivation is set. Loads complete one per frame, in the order they were started.
class AsyncOperation {
 public:
  // Cleared by the caller to hold the new scene back; setting it again lets the load complete.
  bool allowSceneActivation = true;

  bool isDone() const { return done_; }
  // 0 when started, 0.9 once loaded and waiting for activation, 1 when done (as the game's loader reports).
  float progress() const { return done_ ? 1.0f : (loaded_ ? 0.9f : 0.0f); }
  const std::string& sceneName() const { return sceneName_; }
  // Runs once, right after the new scene has started.
  void OnCompleted(std::function<void()> callback) { completed_.push_back(std::move(callback)); }

 private:
  friend class SceneManager;
  std::string sceneName_;
  std::uint64_t startFrame_ = 0;
  bool loaded_ = false;
  bool done_ = false;
  bool failed_ = false;
  std::vector<std::function<void()>> completed_;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(World& world);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Adds or replaces the builder of a scene name.
  void Register(std::string name, Builder build);
  bool IsRegistered(std::string_view name) const;

  // Starts loading; the operation stays valid as long as the world. An unknown name logs an error and
  // gives an operation that is done at once and changes nothing.
  AsyncOperation& LoadAsync(std::string name);
  // Replaces the active scene now (process start, tests) and returns it; null for an unknown name. Asked
  // for from inside an event or frame, the change waits until the current event or frame has run.
  Scene* LoadNow(std::string name);

  // The active scene's name; empty before any scene has loaded.
  std::string ActiveSceneName() const;
  Scene* Active() const { return active_.get(); }
  // Runs after every scene activation, with the new scene.
  void OnSceneActivated(std::function<void(Scene&)> callback);
  // Runs just before a scene's builder, once the old scene is gone: the new scene is empty yet.
  void OnSceneBuilding(std::function<void(Scene&)> callback);

  // World's end-of-frame step: completes the load that may complete now, if any.
  void CompletePendingLoads();
  // Unloads the active scene (world teardown).
  void UnloadAll();

 private:
  // Old scene: OnDisable, OnDestroy, freed. New scene: built, awakened, enabled, started.
  Scene* Replace(const std::string& name);

  World& world_;
  std::map<std::string, Builder, std::less<>> builders_;
  std::unique_ptr<Scene> active_;
  std::deque<std::unique_ptr<AsyncOperation>> pending_;
  std::vector<std::unique_ptr<AsyncOperation>> finished_;
  std::vector<std::function<void(Scene&)>> activated_;
  std::vector<std::function<void(Scene&)>> building_;
};

}  // namespace engine
