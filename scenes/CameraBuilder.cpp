// Places 0..N, feeds 0..N on the monitor, the switch and the threat check over the same places.
#include "scenes/CameraBuilder.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/ui/Image.h"
#include "game/night/CameraSwitch.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/EnemyPlace.h"
#include "scenes/ActivationEvents.h"
#include "scenes/NightParts.h"
#include "scenes/NightSounds.h"
#include "scenes/present/FeedMark.h"

void CameraBuilder::Build(NightParts& parts) {
  const int feeds = parts.config.cameras + 1;
  engine::GameObject& placesRoot = parts.Group("Places");
  for (int i = 0; i < feeds; ++i) {
    engine::GameObject& place = placesRoot.CreateChild("Place" + std::to_string(i));
    parts.places.push_back(&place.AddComponent<EnemyPlace>());
  }
  // Figures of place numbers past the last camera exist (an enemy may have one more figure than there
  // are cameras) but stand where nobody sees them.
  parts.offstage = &parts.Group("Offstage");
  parts.offstage->SetActive(false);

  for (int i = 0; i < feeds; ++i) {
    engine::GameObject& feed = parts.monitor->CreateChild("Feed" + std::to_string(i));
    auto& view = feed.AddComponent<present::FeedMark>();
    view.place = i;
    feed.AddComponent<engine::Image>("Feed/" + std::to_string(i));
    feed.AddComponent<ActivationEvents>();  // bound to the camera's mirror once the figures exist
    feed.SetActive(i == 0);
    parts.feeds.push_back(&feed);
    parts.cameraChosen.emplace_back();
  }

  auto& cameraSwitch = parts.Group("CameraSystem").AddComponent<CameraSwitch>();
  cameraSwitch.SoundSwitchCamera = &NightSounds::Make(cameraSwitch.gameObject(), "Night/CameraClick");
  cameraSwitch.ScreenCameras = parts.feeds;
  cameraSwitch.enemyPlace = parts.places;
  parts.cameraSwitch = &cameraSwitch;

  CheckTriggersEnemys& checker = *parts.checker;
  checker.EnemyPlaces = parts.places;
  checker.BaseEnemyPlace = parts.places[0];
  checker.Generator = parts.generator;
  checker.Lamp = parts.lamp;
  checker.johnTrigger = parts.dog;
}
