// Helpers for engine tests: a world with one loaded scene, and a component that records its lifecycle.
#pragma once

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

// Writes "<name>.<Call>" into a shared journal for every lifecycle call it gets.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& journal) : journal_(&journal) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
  void OnMouseDown() override { Note("OnMouseDown"); }

  void Note(const std::string& call) { journal_->push_back(name + "." + call); }

 private:
  std::vector<std::string>* journal_;
};

// The same without Update, for tests that only look at the other calls.
class QuietRecorder : public Component {
 public:
  explicit QuietRecorder(std::vector<std::string>& journal) : journal_(&journal) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Note(const std::string& call) { journal_->push_back(name + "." + call); }

 private:
  std::vector<std::string>* journal_;
};

}  // namespace engine::testing
