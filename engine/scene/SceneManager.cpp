// Scene registry and loader: builders by name, held asynchronous loads, replacing the active scene.
#include "engine/scene/SceneManager.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder build) {
  builders_[std::move(name)] = std::move(build);
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

AsyncOperation& SceneManager::LoadAsync(std::string name) {
  auto op = std::make_unique<AsyncOperation>();
  op->sceneName_ = std::move(name);
  op->startFrame_ = world_.FrameCount();
  // The reference points at the heap object, so it survives moving the pointer into either list
  // here and later from pending_ to finished_.
  AsyncOperation& result = *op;
  if (!IsRegistered(op->sceneName_)) {
    world_.log().Error("Scene \"" + op->sceneName_ + "\" is not registered; nothing loads");
    // An unknown name never enters pending_, so it cannot hold up the loads queued behind it.
    op->done_ = op->failed_ = true;
    finished_.push_back(std::move(op));
  } else {
    pending_.push_back(std::move(op));
  }
  return result;
}

Scene* SceneManager::LoadNow(std::string name) {
  if (!IsRegistered(name)) {
    world_.log().Error("Scene \"" + name + "\" is not registered; nothing loads");
    return nullptr;
  }
  // The caller gets null here although the change is still to come; the lambda keeps its own copy
  // of the name for that later call.
  if (world_.Dispatching()) {
    // Not under the feet of whatever is running: after the current event or frame.
    world_.QueueSceneChange([this, name] { Replace(name); });
    return nullptr;
  }
  return Replace(name);
}

std::string SceneManager::ActiveSceneName() const {
  return active_ ? active_->name() : std::string{};
}

void SceneManager::OnSceneActivated(std::function<void(Scene&)> callback) {
  activated_.push_back(std::move(callback));
}

void SceneManager::OnSceneBuilding(std::function<void(Scene&)> callback) {
  building_.push_back(std::move(callback));
}

void SceneManager::CompletePendingLoads() {
  // Every waiting load is marked, not just the first. One started in frame 10 is still unloaded at
  // a check in frame 10 and becomes loaded at a check in frame 11.
  for (auto& op : pending_)
    if (op->startFrame_ < world_.FrameCount()) op->loaded_ = true;
  if (pending_.empty()) return;
  AsyncOperation& op = *pending_.front();
  // Only the front is considered, so a load held by allowSceneActivation also holds every load
  // started after it.
  if (!op.loaded_ || !op.allowSceneActivation) return;
  // Taken off the queue before Replace runs scene code, which may itself call LoadAsync and add to
  // pending_.
  std::unique_ptr<AsyncOperation> done = std::move(pending_.front());
  pending_.pop_front();
  Replace(done->sceneName_);
  done->done_ = true;
  auto callbacks = std::move(done->completed_);
  // Stored before the callbacks run, so references to the operation stay valid and it already
  // reports done inside them.
  finished_.push_back(std::move(done));
  for (auto& callback : callbacks)
    if (callback) callback();
}

void SceneManager::UnloadAll() {
  if (!active_) return;
  // Active() is already null while the old scene's OnDisable and OnDestroy run; in Replace it
  // still returns the old scene during those calls.
  std::unique_ptr<Scene> old = std::move(active_);
  old->Unload();
}

Scene* SceneManager::Replace(const std::string& name) {
  auto found = builders_.find(name);
  // Checked before anything is unloaded, so an unknown name leaves the active scene as it was.
  if (found == builders_.end()) return nullptr;
  const Builder build = found->second;  // a copy: the builder may register scenes
  World::Dispatch dispatch(world_);
  if (active_) {
    active_->Unload();
    active_.reset();
  }
  // Set before building, so Active() gives the new scene to the building callbacks, the builder
  // and the components as they wake.
  active_ = std::make_unique<Scene>(world_, name);
  Scene& scene = *active_;
  // Iterates over a copy, since a callback may add another and reallocate building_; one added now
  // first runs at the next load.
  for (const auto& building : std::vector(building_))
    if (building) building(scene);
  if (build) build(scene);
  scene.Activate();
  const auto callbacks = activated_;
  for (const auto& callback : callbacks)
    if (callback) callback(scene);
  return &scene;
}

}  // namespace engine
