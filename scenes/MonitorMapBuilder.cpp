// The camera map: rooms in rows of three, 1-2-3 over 4-5-6, corridors between them, the office below.
#include "scenes/MonitorMapBuilder.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/night/CameraSwitch.h"
#include "game/night/MonitorTurn.h"
#include "scenes/NightParts.h"
#include "scenes/SceneControls.h"
#include "scenes/UiKit.h"
#include "scenes/present/CameraButtonMark.h"
#include "scenes/present/Frame.h"

namespace {

using engine::GameObject;

constexpr int kColumns = 3;
constexpr float kRoom = present::kTouchTarget;
constexpr float kGap = present::kControlGap;
// The distance from one room's left or top edge to the next one's, used for both directions.
constexpr float kStep = kRoom + kGap;
constexpr float kOfficeHeight = 44;
constexpr float kCorridor = 16;  // how wide a corridor is across

constexpr engine::Color kPlan{0.04f, 0.07f, 0.06f, 0.85f};
constexpr engine::Color kCorridorColor{0.25f, 0.35f, 0.3f, 1};
constexpr engine::Color kOfficeColor{0.3f, 0.12f, 0.1f, 0.95f};

// A room's place on the plan: its top left, inside the plan's margin.
engine::Vec2 RoomAt(int index) {
  // `index` counts from 0, one less than the camera's number. Index 4, camera 5, gives column 1
  // and row 1.
  return {kGap + kStep * static_cast<float>(index % kColumns),
          kGap + kStep * static_cast<float>(index / kColumns)};
}

void Corridor(GameObject& plan, const std::string& name, float x, float y, float w, float h) {
  UiKit::Backdrop(plan, name, {{0, 0}, {0, 0}, {x, y}, {w, h}}, "", kCorridorColor, NightParts::kHudLayer);
}

}  // namespace

void MonitorMapBuilder::Build(NightParts& parts) {
  Map(parts);
  Back(parts);
}

void MonitorMapBuilder::Map(NightParts& parts) {
  // Camera buttons need the cameras up, the player at the monitor and the generator's power.
  GameObject& atMonitor = UiKit::Group(*parts.cameras, "CameraControls", false);
  parts.atMonitor.shownWhenOn.push_back(&atMonitor);
  GameObject& power = UiKit::Group(atMonitor, "Power", parts.config.generatorActive);
  parts.power.shownWhenOn.push_back(&power);

  const int cameras = parts.config.cameras;
  const int rows = (cameras + kColumns - 1) / kColumns;
  const float width = kGap + kStep * kColumns;
  const float officeTop = kGap + kStep * static_cast<float>(rows);
  const float height = officeTop + kOfficeHeight + kGap;
  // Bottom right, under the thumb, beside the feed's picture and the way back.
  GameObject& plan = UiKit::Backdrop(power, "CameraMap", {{1, 1}, {1, 1}, {-20, -20}, {width, height}}, "",
                                     kPlan, NightParts::kHudLayer);
  parts.mirrored.push_back(plan.GetComponent<engine::UiRect>());

  // Corridors first, so that the rooms stand over them: along each row, down each column, and from the
  // middle of the last row to the office.
  for (int i = 0; i < cameras; ++i) {
    const engine::Vec2 at = RoomAt(i);
    if (i % kColumns + 1 < kColumns && i + 1 < cameras)
      Corridor(plan, fmt::format("CorridorAcross{}", i + 1), at.x + kRoom, at.y + (kRoom - kCorridor) / 2,
               kGap, kCorridor);
    if (i + kColumns < cameras)
      Corridor(plan, fmt::format("CorridorDown{}", i + 1), at.x + (kRoom - kCorridor) / 2, at.y + kRoom,
               kCorridor, kGap);
  }
  const float middle = RoomAt(1).x + (kRoom - kCorridor) / 2;
  Corridor(plan, "CorridorToOffice", middle, officeTop - kGap, kCorridor, kGap);
  GameObject& office = UiKit::Backdrop(plan, "MapOffice",
                                       {{0, 0}, {0, 0}, {kGap, officeTop}, {width - 2 * kGap, kOfficeHeight}},
                                       "", kOfficeColor, NightParts::kHudLayer);
  UiKit::Label(office, "MapOfficeLabel", "Map/Office", {}, 20);

  SceneControls& controls = *parts.controls;
  CameraSwitch* cameraSwitch = parts.cameraSwitch;
  for (int i = 1; i <= cameras; ++i) {
    const engine::Vec2 at = RoomAt(i - 1);
    engine::Button& button =
        UiKit::MakeButton(plan, "CameraButton" + std::to_string(i), "",
                          {{0, 0}, {0, 0}, {at.x, at.y}, {kRoom, kRoom}}, NightParts::kHudLayer);
    UiKit::Localize(*button.gameObject().GetComponent<engine::Text>(), "Camera/Label",
                    {{"Index", std::to_string(i)}});
    auto& mark = button.gameObject().AddComponent<present::CameraButtonMark>();
    mark.place = i;
    if (i < static_cast<int>(parts.feeds.size()))
      mark.picture = parts.feeds[static_cast<std::size_t>(i)]->GetComponent<engine::Image>();
    // A tap on the camera being shown chooses it afresh: the feed lets go of it and takes it again in
    // the one tap, so watching counts from here. Varnok, who walked onto the watched camera (its feed
    // blinked as he did), is found by tapping it again.
    button.onClick.AddListener(*cameraSwitch, [cameraSwitch, i] {
      if (CameraSwitch::lastCamera() == i) CameraSwitch::SwitchCamera().Invoke(0);
      cameraSwitch->SwitchCameraOn(i);
    });
    controls.AddButton("camera", button, i);
  }
}

void MonitorMapBuilder::Back(NightParts& parts) {
  GameObject& back = UiKit::Group(*parts.screenBackGround, "BackControls", false);
  parts.atMonitor.shownWhenOn.push_back(&back);
  engine::Button& toArmchair =
      UiKit::MakeButton(back, "ToArmchairButton", "Night/Back", {{0.5f, 1}, {0.5f, 1}, {0, -20}, {300, 96}},
                        NightParts::kHudLayer);
  toArmchair.onClick.AddListener(parts.monitorTurn, &MonitorTurn::ToArmchair);
  parts.toArmchairButton = &toArmchair;
  parts.controls->AddButton("armchair", toArmchair);
}
