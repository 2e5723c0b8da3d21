// Helpers for the save tests: a scratch folder per test, whole-file reads and writes, a world with a
// save controller in its scene.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "game/save/JSONController.h"
#include "game/save/SaveFile.h"
#include "tests/game/TestFolder.h"

namespace savetest {

// A fresh folder, removed with the object.
class ScratchFolder : public gametest::TestFolder {
 public:
  ScratchFolder() : TestFolder("save") {}
};

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

inline bool Exists(const std::string& path) {
  return std::filesystem::exists(path);
}

// Every file system call of the saves in its scope fails, as on a disk that has gone read-only.
class FailingDisk {
 public:
  FailingDisk() : faults_(AllCalls()) {}

 private:
  static std::vector<Core::SaveFile::Fault> AllCalls() {
    std::vector<Core::SaveFile::Fault> faults;
    for (int call = 1; call <= 1000; ++call) faults.push_back({call, EROFS});
    return faults;
  }
  Core::SaveFile::FaultInjection faults_;
};

// A world whose save folder is a scratch folder; Open() loads a scene holding one save controller.
class SaveWorld {
 public:
  SaveWorld() { world.platform().SetPersistentDataPath(folder.path()); }

  Core::JSONController& Open(const std::string& sceneName = "Test") {
    world.scenes().Register(sceneName, [this](engine::Scene& scene) {
      controller = &scene.CreateObject("Save").AddComponent<Core::JSONController>();
    });
    world.scenes().LoadNow(sceneName);
    return *controller;
  }

  std::string SavePath() const { return folder.File("data.json"); }

  // Lines whose text is exactly `text`, or begins with `prefix`.
  std::size_t LogCount(const std::string& text) { return CountLines(text, false); }
  bool Logged(const std::string& text) { return LogCount(text) > 0; }
  bool LoggedStartingWith(const std::string& prefix) { return CountLines(prefix, true) > 0; }
  void ClearLog() { world.log().ClearLines(); }

  ScratchFolder folder;  // made before the world and removed after it, which saves as it unloads
  engine::World world;
  Core::JSONController* controller = nullptr;

 private:
  std::size_t CountLines(const std::string& text, bool prefix) {
    std::size_t n = 0;
    for (const engine::LogLine& line : world.log().Lines()) {
      n += prefix ? line.text.starts_with(text) : line.text == text;
    }
    return n;
  }
};

}  // namespace savetest
