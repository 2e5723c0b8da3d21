// Registers the game's scenes and loads the first one.
#include "scenes/GameBoot.h"

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Platform.h"
#include "game/menu/PlayNight.h"
#include "game/save/SaveFileStore.h"
#include "game/timers/ProcessStart.h"
#include "scenes/CustomNightScene.h"
#include "scenes/ExtrasScene.h"
#include "scenes/Languages.h"
#include "scenes/MenuScene.h"
#include "scenes/NightScene.h"
#include "scenes/ScenePreferences.h"

namespace {

// Keeps one table of scene names with their build functions and starts the game from it. Scenes()
// makes that table afresh for Register and for SceneNames, which SceneList joins into a line, so
// names and order agree everywhere. Start registers before it loads, and has the language's terms
// in place between the two.
void Add(engine::SceneManager& scenes, const std::string& name, const GameBoot::BuildHook& hook,
         std::function<void(engine::Scene&)> build) {
  // Captured by value, since the table and the hook parameter are gone by the time a scene is
  // built.
  scenes.Register(name, [name, hook, build = std::move(build)](engine::Scene& scene) {
    if (hook) hook(name);
    build(scene);
  });
}

struct SceneEntry {
  std::string name;
  std::function<void(engine::Scene&)> build;
};

// Every scene of the game, in the order the menu leads to them.
std::vector<SceneEntry> Scenes() {
  std::vector<SceneEntry> scenes{{MenuScene::kName, &MenuScene::Build}};
  for (int n = 1; n <= NightScene::kNights; ++n) {
    const std::string name = PlayNight::NightSceneName(n);
    scenes.push_back({name, [name](engine::Scene& scene) { NightScene::Build(scene, name); }});
  }
  scenes.push_back({CustomNightScene::kName, [](engine::Scene& scene) { CustomNightScene::Build(scene); }});
  scenes.push_back({ExtrasScene::kName, &ExtrasScene::Build});
  return scenes;
}

}  // namespace

void GameBoot::Register(engine::SceneManager& scenes, BuildHook beforeBuild) {
  // A save file is whole only when every preference of the game reads back from it.
  Core::SaveFileStore::KnowPreferences(ScenePreferences::All());
  for (SceneEntry& entry : Scenes()) Add(scenes, entry.name, beforeBuild, std::move(entry.build));
}

std::vector<std::string> GameBoot::SceneNames() {
  std::vector<std::string> names;
  for (const SceneEntry& entry : Scenes()) names.push_back(entry.name);
  return names;
}

std::string GameBoot::SceneList() {
  std::string list;
  for (const std::string& name : SceneNames()) list += (list.empty() ? "" : ", ") + name;
  return list;
}

engine::Scene* GameBoot::Start(engine::World& world, const std::string& scene, BuildHook beforeBuild) {
  Register(world.scenes(), std::move(beforeBuild));
  // The first scene is built in the system's language; a choice the save keeps follows as it wakes.
  Languages::Load(Languages::FromSystem(world.platform().SystemLanguage()), world);
  return world.scenes().LoadNow(scene.empty() ? kFirstScene : scene);
}

void GameBoot::AddProcessStart(engine::Scene& scene) {
  scene.CreateObject("ProcessStart").AddComponent<ProcessStart>();
}
