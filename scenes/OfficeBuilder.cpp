// The office in metres (Y up, the armchair at the origin facing +Z): walls, desk, doors, devices, view.
#include "scenes/OfficeBuilder.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Visuals.h"
#include "game/night/DominikTrigger.h"
#include "game/night/GeneratorTrigger.h"
#include "game/night/JohnTrigger.h"
#include "game/night/MonitorTurn.h"
#include "game/night/QuorTrigger.h"
#include "game/night/TriggerAction.h"
#include "scenes/NightParts.h"
#include "scenes/NightSounds.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The doors turn about their local Z: the imported door stands on its side (X -90), as the enemies'
// door angles expect. Closed is (-90, 0, -133); FatBrutan pushes his open to -38.
constexpr Vec3 kDoorClosed{-90, 0, -133};

GameObject& Box(GameObject& parent, const std::string& name, Vec3 position, Vec3 size, Color color) {
  GameObject& box = parent.CreateChild(name);
  box.transform().SetLocalPosition(position);
  auto& shape = box.AddComponent<engine::MeshShape>();
  shape.size = size;
  shape.color = color;
  return box;
}

// A door: the hinge the enemies turn and, under it, a panel that hangs along the wall while closed.
GameObject& Door(GameObject& room, const std::string& name, Vec3 hinge, float closedYaw, NightParts& parts,
                 engine::AudioSource*& sound, const char* clip) {
  GameObject& door = room.CreateChild(name);
  door.transform().SetLocalPosition(hinge);
  door.transform().SetLocalEulerAngles(kDoorClosed);
  GameObject& panel = door.CreateChild(name + "Panel");
  const engine::Quaternion closed = engine::Quaternion::FromEuler(kDoorClosed);
  panel.transform().SetLocalRotation(closed.Inverse() * engine::Quaternion::FromEuler({0, closedYaw, 0}));
  auto& shape = panel.AddComponent<engine::MeshShape>();
  shape.size = {1.0f, 2.1f, 0.06f};
  shape.center = {0.5f, 1.05f, 0};
  shape.color = {0.32f, 0.24f, 0.18f, 1};
  sound = &NightSounds::Make(door, clip);
  (void)parts;
  return door;
}

}  // namespace

void OfficeBuilder::Build(NightParts& parts) {
  BuildRoom(parts);
  BuildView(parts);
  BuildDoors(parts);
  BuildGenerator(parts);
  BuildLamp(parts);
  BuildDog(parts);
  BuildPhoneAndShop(parts);
}

void OfficeBuilder::BuildRoom(NightParts& parts) {
  GameObject& room = parts.Group("Office");
  const Color wall{0.22f, 0.24f, 0.22f, 1};
  Box(room, "Floor", {0, -0.05f, 1}, {5, 0.1f, 5}, {0.16f, 0.14f, 0.12f, 1});
  Box(room, "Ceiling", {0, 3.05f, 1}, {5, 0.1f, 5}, {0.12f, 0.12f, 0.12f, 1});
  Box(room, "BackWall", {0, 1.5f, 3.55f}, {5, 3, 0.1f}, wall);
  Box(room, "FrontWall", {0, 1.5f, -1.55f}, {5, 3, 0.1f}, wall);
  Box(room, "LeftWallFront", {-2.55f, 1.5f, 0}, {0.1f, 3, 3}, wall);
  Box(room, "LeftWallBack", {-2.55f, 1.5f, 3.05f}, {0.1f, 3, 1}, wall);
  Box(room, "RightWallFront", {2.55f, 1.5f, 0}, {0.1f, 3, 3}, wall);
  Box(room, "RightWallBack", {2.55f, 1.5f, 3.05f}, {0.1f, 3, 1}, wall);
  Box(room, "Desk", {0, 0.75f, 1.2f}, {1.8f, 0.06f, 0.8f}, {0.35f, 0.25f, 0.16f, 1});
  Box(room, "Armchair", {0, 0.45f, -0.35f}, {0.8f, 0.9f, 0.7f}, {0.3f, 0.08f, 0.08f, 1});
  // The monitor's screen: its picture is the feed the camera switch shows.
  GameObject& monitor = room.CreateChild("Monitor");
  monitor.transform().SetLocalPosition({0, 1.15f, 1.3f});
  auto& screen = monitor.AddComponent<engine::MeshShape>();
  screen.kind = engine::MeshShape::Kind::Quad;
  screen.size = {0.64f, 0.4f, 0};
  screen.color = {0.05f, 0.07f, 0.06f, 1};
  screen.unlit = true;
  monitor.AddComponent<engine::MonitorView>();
  parts.monitor = &monitor;
}

void OfficeBuilder::BuildView(NightParts& parts) {
  GameObject& view = parts.Group("PlayerView");
  GameObject& armchairPose = view.CreateChild("ArmchairPose");
  armchairPose.transform().SetLocalPosition({0, 1.25f, -0.2f});
  armchairPose.transform().SetLocalEulerAngles({4, 0, 0});
  GameObject& monitorPose = view.CreateChild("MonitorPose");
  monitorPose.transform().SetLocalPosition({0, 1.17f, 0.72f});
  GameObject& eye = view.CreateChild("Eye");
  eye.transform().SetLocalPosition(armchairPose.transform().localPosition);
  eye.transform().SetLocalRotation(armchairPose.transform().localRotation);
  eye.AddComponent<engine::ViewCamera>();

  auto& turn = view.AddComponent<MonitorTurn>();
  turn.time = parts.config.monitorTurnTime;
  turn.Camera = &eye.transform();
  turn.CameraFrom = &armchairPose.transform();
  turn.CameraTo = &monitorPose.transform();
  parts.monitorTurn = &turn;
}

void OfficeBuilder::BuildDoors(NightParts& parts) {
  GameObject& room = parts.Group("Office");
  // Each door fills the gap in its side wall, from z 1.5 to 2.5.
  parts.leftDoor =
      &Door(room, "LeftDoor", {-2.5f, 0, 1.5f}, -90, parts, parts.leftDoorSound, "Night/DoorLeft")
           .transform();
  parts.rightDoor =
      &Door(room, "RightDoor", {2.5f, 0, 1.5f}, -90, parts, parts.rightDoorSound, "Night/DoorRight")
           .transform();
}

void OfficeBuilder::BuildGenerator(NightParts& parts) {
  GameObject& body = Box(parts.Group("Office"), "Generator", {1.9f, 0.4f, 0.4f}, {0.6f, 0.8f, 0.5f},
                         {0.25f, 0.27f, 0.2f, 1});
  GameObject& rotor = Box(body, "Rotor", {0, 0.5f, 0}, {0.5f, 0.08f, 0.08f}, {0.5f, 0.5f, 0.45f, 1});
  GameObject& indicator = Box(body, "Indicator", {-0.31f, 0.25f, 0}, {0.02f, 0.08f, 0.08f}, Color::Black());
  auto& glow = indicator.AddComponent<engine::Material>();
  auto& generator = body.AddComponent<GeneratorTrigger>();
  generator.active = parts.config.generatorActive;
  generator.speed = parts.config.generatorSpeed;
  generator.VertTransform = &rotor.transform();
  generator.ActiveGenerator = &glow;
  generator.Shum = &NightSounds::Make(body, "Night/GeneratorHum", generator.active ? 1.0f : 0.0f);
  parts.generator = &generator;
}

void OfficeBuilder::BuildLamp(NightParts& parts) {
  GameObject& lamp = Box(parts.Group("Office"), "Lamp", {0.65f, 0.95f, 1.25f}, {0.14f, 0.34f, 0.14f},
                         {0.55f, 0.5f, 0.3f, 1});
  lamp.AddComponent<engine::BoxCollider>();
  GameObject& light = lamp.CreateChild("LampLight");
  light.transform().SetLocalPosition({0, 0.2f, 0});
  light.AddComponent<engine::PointLight>();
  light.SetActive(parts.config.lampActive);
  auto& toggle = lamp.AddComponent<TriggerAction>();
  toggle.active = parts.config.lampActive;
  auto& click = NightSounds::Make(lamp, "Night/LampClick");
  toggle.onActivate.AddListener(&click, &engine::AudioSource::Play);
  toggle.onDeactivate.AddListener(&click, &engine::AudioSource::Play);
  parts.lamp = &toggle;
  parts.lampLight = &light;
  parts.lampOn.shownWhenOn.push_back(&light);
}

void OfficeBuilder::BuildDog(NightParts& parts) {
  GameObject& dog = parts.Group("Office").CreateChild("Dog");
  dog.transform().SetLocalPosition({-0.95f, 0, 0.75f});
  auto& look = dog.AddComponent<engine::FigureView>();
  look.who = "Dog";
  look.height = 0.55f;
  auto& collider = dog.AddComponent<engine::BoxCollider>();
  collider.size = {0.4f, 0.55f, 0.7f};
  collider.center = {0, 0.28f, 0};
  auto& trigger = dog.AddComponent<JohnTrigger>();
  trigger.Barking = &NightSounds::Make(dog, "Night/DogBark");
  parts.dog = &trigger;
}

void OfficeBuilder::BuildPhoneAndShop(NightParts& parts) {
  // The scripts stay on office objects that never go inactive: their timed windows must run to the end
  // even while the buttons that call them are out of view.
  GameObject& phone = Box(parts.Group("Office"), "Phone", {-0.55f, 0.82f, 1.1f}, {0.22f, 0.08f, 0.16f},
                          {0.1f, 0.1f, 0.12f, 1});
  auto& call = phone.AddComponent<DominikTrigger>();
  call.FemilyAudio = &NightSounds::Make(phone, "Night/FamilyCall");
  parts.call = &call;
  GameObject& shop =
      Box(parts.Group("Office"), "Shop", {-0.2f, 0.8f, 1.45f}, {0.3f, 0.04f, 0.2f}, {0.12f, 0.2f, 0.3f, 1});
  parts.buy = &shop.AddComponent<QuorTrigger>();
}
