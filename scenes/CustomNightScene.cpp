// Builds the custom night as any night is built, with the score keeper that its win adds to.
#include "scenes/CustomNightScene.h"

#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "game/menu/CustomNightScore.h"
#include "scenes/NightScene.h"

namespace {

// A first custom night, before the player has chosen anything, is the one that plays like night 3.
struct ChosenLevels {
  CustomLevels levels = CustomLevels::All(5);
};

}  // namespace

CustomLevels& CustomNightScene::Chosen() {
  return engine::WorldLocal<ChosenLevels>().levels;
}

void CustomNightScene::Build(engine::Scene& scene) {
  engine::World& world = scene.world();
  const CustomLevels levels = Chosen();
  const NightConfigResult result = CustomNightTable::Load(world.platform().GameDataPath(), levels);
  for (const std::string& warning : result.warnings) world.log().Warning(warning);
  if (!result.config) {
    for (const std::string& error : result.errors) world.log().Error(error);
    NightScene::BuildRefused(scene, kName);
    return;
  }
  NightScene::Build(scene, *result.config);
  auto& score = scene.CreateObject("CustomNightScore").AddComponent<CustomNightScore>();
  score.Score = levels.Score();
  score.FourAtTen = levels.AtLeast(10) >= 4;
  score.AllAtTwenty = levels.AtLeast(CustomLevels::kMaxLevel) == CustomLevels::kCount;
}
