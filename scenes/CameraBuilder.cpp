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
#include "scenes/present/SoundMark.h"

namespace {

// Where camera `place`'s room lies from the office, as the camera map draws the building: rows of three
// rooms (1-2-3 above 4-5-6), the office below the last, so the lower row is the nearer one. The rooms are
// big and beyond walls: a walker there is heard well away from the doors.
engine::Vec3 RoomLies(int place, int cameras) {
  if (place <= 0) return {};
  constexpr int kColumns = 3;
  constexpr float kRoomWidth = 5.0f, kRoomDepth = 5.0f, kNearestRow = 6.0f;
  const int index = place - 1;
  const int column = index % kColumns, row = index / kColumns;
  const int rows = (cameras + kColumns - 1) / kColumns;
  // Row 0 is the top of the map, the farthest from the office.
  const float ahead = kNearestRow + static_cast<float>(rows - 1 - row) * kRoomDepth;
  return {(static_cast<float>(column) - 1.0f) * kRoomWidth, 1.4f, ahead};
}

}  // namespace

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
    view.heardFrom = RoomLies(i, parts.config.cameras);
    feed.AddComponent<engine::Image>("Feed/" + std::to_string(i));
    feed.AddComponent<ActivationEvents>();  // bound to the camera's mirror once the figures exist
    feed.SetActive(i == 0);
    parts.feeds.push_back(&feed);
    parts.cameraChosen.emplace_back();
  }

  engine::GameObject& system = parts.Group("CameraSystem");
  // The switch clicks in the monitor's speaker.
  system.AddComponent<present::SoundMark>(present::SoundPlace::Monitor);
  auto& cameraSwitch = system.AddComponent<CameraSwitch>();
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
