// Helpers for engine tests: a world with one loaded scene, and components that record their lifecycle.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

// Registers a scene with the given builder and loads it at once.
inline Scene& LoadScene(
    World& world, const std::string& name = "Test", SceneManager::Builder build = [](Scene&) {}) {
  world.scenes().Register(name, std::move(build));
  return *world.scenes().LoadNow(name);
}

// What recorders write: "<name>.<Call>" lines in the order the calls came.
using Journal = std::vector<std::string>;

// Writes "<name>.<Call>" into a shared journal for every lifecycle call but Update, for tests that only
// look at the other calls.
class QuietRecorder : public Component {
 public:
  explicit QuietRecorder(Journal& journal) : journal_(&journal) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& call) { journal_->push_back(name + "." + call); }

 private:
  Journal* journal_;
};

// The same for Update too, and for pause, focus and taps.
class Recorder : public QuietRecorder {
 public:
  using QuietRecorder::QuietRecorder;

  void Update() override { Note("Update"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
  void OnMouseDown() override { Note("OnMouseDown"); }
};

// A world and a journal for recorders; a test that builds a scene of its own loads it itself.
struct JournalWorld : ::testing::Test {
  Journal journal;
  World world;
};

// The same with the plain test scene loaded.
struct SceneWorld : JournalWorld {
  Scene& scene = LoadScene(world);
};

}  // namespace engine::testing
