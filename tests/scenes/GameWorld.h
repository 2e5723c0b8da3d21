// One run of the whole game for a test: a world started in the menu on a save folder that outlives it.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/WallClock.h"
#include "engine/ui/Text.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/SaveFileStore.h"
#include "scenes/GameBoot.h"
#include "scenes/PlayerActions.h"
#include "tests/scenes/Sight.h"

// The wall clock a test sets: a start time plus whatever the test moves it on by. Worlds read it through
// their injected clock, so closing and reopening the game can be an exact number of seconds apart.
struct TestWallClock {
  engine::DateTime start = engine::DateTime::FromCivil(2026, 3, 14, 21, 0, 0);
  engine::Duration offset{};
  engine::DateTime Now() const { return start + offset; }
};

class GameWorld {
 public:
  // A folder of its own per test, emptied: under the build's test folder when ctest gives one, else a
  // fresh temporary folder.
  static std::filesystem::path FreshDataDir() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "game";
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    if (const char* base = std::getenv("NIGHTDESK_TEST_TMP")) {
      const std::filesystem::path dir = std::filesystem::path(base) / "game" / name;
      std::filesystem::remove_all(dir);
      std::filesystem::create_directories(dir);
      return dir;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "nightdesk-game-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    return made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
  }

  // Starts the game (in `scene`, the menu when empty) on `dataDir`. With a clock, the world's wall clock
  // follows it plus the world's own real time, as a real clock would while the game runs.
  // `language`: the system's, as a frontend finds it ("de_DE.UTF-8"); none means the first language.
  explicit GameWorld(const std::filesystem::path& dataDir, std::uint64_t seed = 1,
                     TestWallClock* clock = nullptr, const std::string& scene = {},
                     const std::string& language = {})
      : world(seed), actions(world), observer(world), dataDir_(dataDir) {
    world.platform().SetPersistentDataPath(dataDir.string());
    world.platform().SetSystemLanguage(language);
    world.platform().SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    if (clock) {
      engine::World* w = &world;
      world.wallClock().SetSource([clock, w] { return clock->Now() + w->RealTime(); }, engine::Duration{0});
    }
    GameBoot::Start(world, scene);
  }

  std::filesystem::path SaveFile() const { return dataDir_ / "data.json"; }
  std::string Scene() { return world.scenes().ActiveSceneName(); }
  // Whether a log line holds `text`.
  bool Logged(std::string_view text) {
    for (const engine::LogLine& line : world.log().Lines()) {
      if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
  Sight Look() { return observer.Look(); }
  double Now() const { return engine::ToSeconds(world.RealTime()); }

  void Advance(double seconds, double frame = 1.0 / 60) {
    const engine::Duration end = world.RealTime() + engine::Seconds(seconds);
    const engine::Duration step = engine::Seconds(frame);
    while (world.RealTime() < end) world.Advance(std::min(step, end - world.RealTime()));
  }
  // Frame by frame until `done` holds (checked after each frame) or `seconds` have passed.
  bool AdvanceUntil(const std::function<bool()>& done, double seconds, double frame = 1.0 / 60) {
    const engine::Duration end = world.RealTime() + engine::Seconds(seconds);
    while (world.RealTime() < end) {
      world.Advance(std::min(engine::Seconds(frame), end - world.RealTime()));
      if (done()) return true;
    }
    return false;
  }
  bool AdvanceToScene(const std::string& name, double seconds = 30) {
    return AdvanceUntil([&] { return Scene() == name; }, seconds);
  }

  // The text of a named object's Text in the active scene ("" when there is none).
  std::string TextOf(const std::string& object) {
    engine::Scene* scene = world.scenes().Active();
    engine::GameObject* found = scene ? scene->Find(object) : nullptr;
    auto* text = found ? found->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
  }
  template <class T>
  T* Find() {
    engine::Scene* scene = world.scenes().Active();
    return scene ? scene->FindComponent<T>() : nullptr;
  }
  engine::GameObject* Object(const std::string& name) {
    engine::Scene* scene = world.scenes().Active();
    return scene ? scene->Find(name) : nullptr;
  }
  bool Shown(const std::string& name) {
    engine::GameObject* object = Object(name);
    return object && object->activeInHierarchy();
  }

  // Changes the save file in `dataDir` the way a tool would: loaded into a world of its own, changed by
  // `edit` through the preferences, written back. No scene runs, so no pre-save callback joins in.
  static void EditSave(const std::filesystem::path& dataDir, const std::function<void()>& edit) {
    engine::World editor;
    const std::string path = (dataDir / "data.json").string();
    Core::SaveFileStore::Load(path);
    edit();
    Core::SaveFileStore::Write(path);
  }

  // What a fresh start would read from the save file now: the file loaded into a world of its own.
  int SavedInt(const std::string& name, int fallback) const {
    engine::World reader;
    Core::SaveFileStore::Load(SaveFile().string());
    return PlayerPrefsSafe::GetInt(name, fallback);
  }

  engine::World world;
  PlayerActions actions;
  SightEyes observer;
  std::vector<std::string> opened;  // addresses the game asked the browser to open

 private:
  std::filesystem::path dataDir_;
};
