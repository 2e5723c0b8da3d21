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
#include "scenes/present/LightMark.h"
#include "scenes/present/MonitorMark.h"
#include "scenes/present/PropMark.h"
#include "scenes/present/ShapeMark.h"
#include "scenes/present/SoundMark.h"
#include "scenes/present/TapHintMark.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using present::LightKind;
using present::OfficeProp;
using present::ShapeRole;
using present::SoundMark;
using present::SoundPlace;

// The doors turn about their local Z: the imported door stands on its side (X -90), as the enemies'
// door angles expect. Closed is (-90, 0, -133); FatBrutan pushes his open to -38.
constexpr Vec3 kDoorClosed{-90, 0, -133};
constexpr float kHalfWidth = OfficeBuilder::kHalfWidth;
constexpr float kDeskWidth = 1.5f;

GameObject& Box(GameObject& parent, const std::string& name, Vec3 position, Vec3 size, Color color) {
  GameObject& box = parent.CreateChild(name);
  box.transform().SetLocalPosition(position);
  auto& shape = box.AddComponent<engine::MeshShape>();
  shape.size = size;
  shape.color = color;
  return box;
}

// A door: the hinge the enemies turn and, under it, a panel that hangs along the wall while closed.
GameObject& Door(GameObject& room, const std::string& name, OfficeProp prop, Vec3 hinge, float closedYaw,
                 NightParts& parts, engine::AudioSource*& sound, const char* clip, SoundPlace place) {
  GameObject& door = room.CreateChild(name);
  door.transform().SetLocalPosition(hinge);
  door.transform().SetLocalEulerAngles(kDoorClosed);
  door.AddComponent<present::PropMark>(prop);
  GameObject& panel = door.CreateChild(name + "Panel");
  const engine::Quaternion closed = engine::Quaternion::FromEuler(kDoorClosed);
  panel.transform().SetLocalRotation(closed.Inverse() * engine::Quaternion::FromEuler({0, closedYaw, 0}));
  auto& shape = panel.AddComponent<engine::MeshShape>();
  shape.size = {1.0f, 2.1f, 0.06f};
  shape.center = {0.5f, 1.05f, 0};
  shape.color = {0.42f, 0.3f, 0.2f, 1};
  panel.AddComponent<present::ShapeMark>(ShapeRole::Door);
  // The knob on its free edge, through both faces: it shows which way the door will swing.
  Box(panel, name + "Knob", {0.88f, 1.0f, 0}, {0.06f, 0.06f, 0.14f}, {0.75f, 0.62f, 0.3f, 1});
  // Its creak comes from the middle of the doorway, not from the hinge turning with it.
  GameObject& doorway = room.CreateChild(name + "Sound");
  doorway.transform().SetLocalPosition({hinge.x, 1.2f, 2.8f});
  doorway.AddComponent<SoundMark>(place);
  sound = &NightSounds::Make(doorway, clip);
  (void)parts;
  return door;
}

}  // namespace

void OfficeBuilder::Build(NightParts& parts) {
  BuildRoom(parts);
  BuildHearing(parts);
  BuildView(parts);
  BuildDoors(parts);
  BuildGenerator(parts);
  BuildLamp(parts);
  BuildDog(parts);
  BuildPhoneAndShop(parts);
}

void OfficeBuilder::BuildRoom(NightParts& parts) {
  GameObject& room = parts.Group("Office");
  const Color wall{0.34f, 0.36f, 0.33f, 1};
  Box(room, "Floor", {0, -0.05f, 1}, {4.6f, 0.1f, 5}, {0.3f, 0.26f, 0.22f, 1});
  Box(room, "Ceiling", {0, 3.05f, 1}, {4.6f, 0.1f, 5}, {0.2f, 0.2f, 0.2f, 1});
  Box(room, "BackWall", {0, 1.5f, 3.55f}, {4.6f, 3, 0.1f}, wall);
  Box(room, "FrontWall", {0, 1.5f, -1.55f}, {4.6f, 3, 0.1f}, wall);
  // Each side wall has a doorway from z 2.3 to 3.3, under a lintel.
  for (const auto& [side, x] :
       {std::pair{"Left", -kHalfWidth - 0.05f}, std::pair{"Right", kHalfWidth + 0.05f}}) {
    const std::string name(side);
    Box(room, name + "WallFront", {x, 1.5f, 0.4f}, {0.1f, 3, 3.8f}, wall);
    Box(room, name + "WallBack", {x, 1.5f, 3.45f}, {0.1f, 3, 0.3f}, wall);
    Box(room, name + "Lintel", {x, 2.55f, 2.8f}, {0.1f, 0.9f, 1.0f}, wall);
    // A pale frame round the doorway, so the door reads even in the dark.
    const Color trim{0.55f, 0.52f, 0.45f, 1};
    const float inner = x > 0 ? x - 0.06f : x + 0.06f;
    Box(room, name + "FrameTop", {inner, 2.13f, 2.8f}, {0.04f, 0.06f, 1.1f}, trim);
    Box(room, name + "FrameNear", {inner, 1.05f, 2.27f}, {0.04f, 2.1f, 0.06f}, trim);
    Box(room, name + "FrameFar", {inner, 1.05f, 3.33f}, {0.04f, 2.1f, 0.06f}, trim);
  }

  // The desk: a top on two side panels with a panel in front, the player's knees under it.
  const Color wood{0.46f, 0.33f, 0.2f, 1};
  Box(room, "Desk", {0, 0.75f, 1.2f}, {kDeskWidth, 0.06f, 0.8f}, wood);
  Box(room, "DeskFront", {0, 0.4f, 0.84f}, {kDeskWidth - 0.08f, 0.64f, 0.03f}, {0.36f, 0.26f, 0.16f, 1});
  for (float side : {-1.0f, 1.0f})
    Box(room, side < 0 ? "DeskLeft" : "DeskRight", {side * (kDeskWidth * 0.5f - 0.03f), 0.36f, 1.2f},
        {0.04f, 0.72f, 0.76f}, {0.33f, 0.24f, 0.15f, 1});
  Box(room, "Armchair", {0, 0.45f, -0.95f}, {0.8f, 0.9f, 0.7f}, {0.3f, 0.08f, 0.08f, 1});

  // The monitor's screen: its picture is the feed the camera switch shows. A case and a stand behind it.
  GameObject& monitor = room.CreateChild("Monitor");
  monitor.transform().SetLocalPosition({0, 1.15f, 1.3f});
  auto& screen = monitor.AddComponent<engine::MeshShape>();
  screen.kind = engine::MeshShape::Kind::Quad;
  screen.size = {0.64f, 0.4f, 0};
  screen.color = {0.05f, 0.07f, 0.06f, 1};
  screen.unlit = true;
  monitor.AddComponent<present::ShapeMark>(ShapeRole::MonitorScreen);
  monitor.AddComponent<present::PropMark>(OfficeProp::MonitorScreen);
  monitor.AddComponent<present::MonitorMark>();
  parts.monitor = &monitor;
  // The lit screen throws a faint cold light on the desk in front of it.
  GameObject& glow = monitor.CreateChild("MonitorGlow");
  glow.transform().SetLocalPosition({0, 0, -0.35f});
  auto& light = glow.AddComponent<engine::PointLight>();
  light.color = {0.25f, 0.4f, 0.42f, 1};
  light.intensity = 1.0f;
  light.range = 2.2f;
  glow.AddComponent<present::LightMark>(LightKind::MonitorGlow);
  const Color plastic{0.16f, 0.16f, 0.17f, 1};
  Box(room, "MonitorCase", {0, 1.15f, 1.335f}, {0.72f, 0.47f, 0.06f}, plastic)
      .AddComponent<present::PropMark>(OfficeProp::MonitorCase);
  Box(room, "MonitorNeck", {0, 0.87f, 1.38f}, {0.07f, 0.16f, 0.04f}, plastic);
  Box(room, "MonitorFoot", {0, 0.79f, 1.38f}, {0.28f, 0.02f, 0.18f}, plastic);
}

void OfficeBuilder::BuildHearing(NightParts& parts) {
  GameObject& room = parts.Group("Office");
  parts.vent = &room.CreateChild("Vent");
  parts.vent->transform().SetLocalPosition({-1.3f, 2.6f, 3.45f});
  parts.vent->AddComponent<SoundMark>(SoundPlace::Vent);
  parts.behindArmchair = &room.CreateChild("BehindArmchair");
  parts.behindArmchair->transform().SetLocalPosition({0.3f, 1.5f, -1.4f});
  parts.behindArmchair->AddComponent<SoundMark>(SoundPlace::Behind);
}

void OfficeBuilder::BuildView(NightParts& parts) {
  GameObject& view = parts.Group("PlayerView");
  // From the armchair, set back from the desk and looking a little down, the whole office is in view:
  // the doorways at the sides, the desk and its devices, the floor on both sides of the desk.
  GameObject& armchairPose = view.CreateChild("ArmchairPose");
  armchairPose.transform().SetLocalPosition(kArmchairEye);
  armchairPose.transform().SetLocalEulerAngles({kArmchairPitch, 0, 0});
  GameObject& monitorPose = view.CreateChild("MonitorPose");
  // Right of the screen's middle, so the camera map on the right leaves the picture free (a
  // left-handed player gets the pose and the map mirrored).
  monitorPose.transform().SetLocalPosition({0.07f, 1.17f, 0.72f});
  parts.monitorPose = &monitorPose;
  GameObject& eye = view.CreateChild("Eye");
  eye.transform().SetLocalPosition(armchairPose.transform().localPosition);
  eye.transform().SetLocalRotation(armchairPose.transform().localRotation);
  auto& camera = eye.AddComponent<engine::ViewCamera>();
  // A dark office, but one whose shapes still read without the lamp: a cold night light everywhere,
  // and a fog that only starts past the desk.
  camera.ambient = {0.24f, 0.25f, 0.32f, 1};
  camera.fogStart = 3.5f;
  camera.fogEnd = 14.0f;

  auto& turn = view.AddComponent<MonitorTurn>();
  turn.time = parts.config.monitorTurnTime;
  turn.Camera = &eye.transform();
  turn.CameraFrom = &armchairPose.transform();
  turn.CameraTo = &monitorPose.transform();
  parts.monitorTurn = &turn;
}

void OfficeBuilder::BuildDoors(NightParts& parts) {
  GameObject& room = parts.Group("Office");
  // Each door fills the doorway in its side wall, from z 2.3 to 3.3. Both swing out of the room as they
  // open, so an open door never stands between the player and who comes through it: the left one hangs
  // from the doorway's far side.
  parts.leftDoor =
      &Door(room, "LeftDoor", OfficeProp::LeftDoor, {-kHalfWidth, 0, 3.3f}, 90, parts, parts.leftDoorSound,
             "Night/DoorLeft", SoundPlace::LeftDoor)
           .transform();
  parts.rightDoor =
      &Door(room, "RightDoor", OfficeProp::RightDoor, {kHalfWidth, 0, 2.3f}, -90, parts, parts.rightDoorSound,
             "Night/DoorRight", SoundPlace::RightDoor)
           .transform();
}

void OfficeBuilder::BuildGenerator(NightParts& parts) {
  // A low box on the floor left of the desk, seen from above: the fan on its top and the lamp on its
  // front show at a glance whether it runs.
  GameObject& body = Box(parts.Group("Office"), "Generator", {-1.45f, 0.24f, 1.45f}, {0.7f, 0.48f, 0.5f},
                         {0.62f, 0.5f, 0.16f, 1});
  body.AddComponent<present::ShapeMark>(ShapeRole::Generator);
  body.AddComponent<present::PropMark>(OfficeProp::GeneratorBody);
  // The indicator's dark bezel stands out of the front, so it is drawn over the face behind it.
  Box(body, "IndicatorBezel", {0.2f, 0.04f, -0.26f}, {0.2f, 0.2f, 0.02f}, {0.1f, 0.1f, 0.1f, 1});
  Box(body, "GeneratorHub", {0, 0.255f, 0}, {0.1f, 0.03f, 0.1f}, {0.12f, 0.12f, 0.12f, 1});
  GameObject& rotor = Box(body, "Rotor", {0, 0.29f, 0}, {0.56f, 0.03f, 0.08f}, {0.85f, 0.82f, 0.7f, 1});
  rotor.AddComponent<present::PropMark>(OfficeProp::GeneratorRotor);
  Box(rotor, "RotorCross", {0, 0, 0}, {0.08f, 0.029f, 0.56f}, {0.85f, 0.82f, 0.7f, 1});
  Box(rotor, "RotorTip", {0.25f, 0.005f, 0}, {0.06f, 0.03f, 0.09f}, {0.9f, 0.25f, 0.1f, 1});
  GameObject& indicator =
      Box(body, "Indicator", {0.2f, 0.04f, -0.28f}, {0.13f, 0.13f, 0.02f}, Color::Black());
  auto& glow = indicator.AddComponent<engine::Material>();
  indicator.AddComponent<present::PropMark>(OfficeProp::GeneratorIndicator);
  // The indicator throws a little of its green or red on the generator's front and the floor.
  auto& shine = indicator.AddComponent<engine::PointLight>();
  shine.intensity = 0.5f;
  shine.range = 0.6f;
  indicator.AddComponent<present::LightMark>(LightKind::GeneratorIndicator);
  auto& generator = body.AddComponent<GeneratorTrigger>();
  generator.active = parts.config.generatorActive;
  generator.speed = parts.config.generatorSpeed;
  generator.VertTransform = &rotor.transform();
  generator.ActiveGenerator = &glow;
  body.AddComponent<SoundMark>(SoundPlace::Office);
  generator.Shum = &NightSounds::Make(body, "Night/GeneratorHum", generator.active ? 1.0f : 0.0f);
  parts.generator = &generator;
}

void OfficeBuilder::BuildLamp(NightParts& parts) {
  // A desk lamp at the desk's near right corner, out of sight from the monitor: base, stem and a shade
  // that glows while it is lit. The tap box is larger than the lamp, so a thumb finds it.
  GameObject& lamp = parts.Group("Office").CreateChild("Lamp");
  lamp.transform().SetLocalPosition({0.6f, 0.78f, 0.98f});
  auto& tap = lamp.AddComponent<engine::BoxCollider>();
  tap.size = {0.4f, 0.55f, 0.4f};
  tap.center = {0, 0.26f, 0};
  lamp.AddComponent<present::TapHintMark>();
  lamp.AddComponent<present::PropMark>(OfficeProp::Lamp);
  const Color metal{0.5f, 0.47f, 0.36f, 1};
  Box(lamp, "LampBase", {0, 0.015f, 0}, {0.18f, 0.03f, 0.16f}, metal);
  Box(lamp, "LampStem", {0, 0.19f, 0.02f}, {0.03f, 0.34f, 0.03f}, metal);
  Box(lamp, "LampShade", {0, 0.38f, 0}, {0.26f, 0.14f, 0.22f}, {0.62f, 0.55f, 0.3f, 1})
      .AddComponent<present::PropMark>(OfficeProp::LampShade);
  // The bulb is there lit or not; the light beside it comes and goes with the lamp.
  GameObject& bulb = lamp.CreateChild("LampBulb");
  bulb.transform().SetLocalPosition({0, 0.26f, 0});
  bulb.AddComponent<present::PropMark>(OfficeProp::LampBulb);
  GameObject& light = lamp.CreateChild("LampLight");
  light.transform().SetLocalPosition({0, 0.26f, 0});
  light.AddComponent<engine::PointLight>();
  light.AddComponent<present::LightMark>(LightKind::Lamp);
  // Seen from the armchair the bulb hides under the shade: lit, the whole shade glows instead.
  GameObject& glow = Box(light, "LampShadeLit", {0, 0.12f, 0}, {0.27f, 0.145f, 0.23f}, {1, 0.86f, 0.55f, 1});
  glow.GetComponent<engine::MeshShape>()->unlit = true;
  glow.AddComponent<present::ShapeMark>(ShapeRole::LampShade);
  // The lit bulb's filament buzzes, faintly, for as long as it is lit.
  NightSounds::Make(light, "Night/LampBuzz").playOnAwake = true;
  light.SetActive(parts.config.lampActive);
  auto& toggle = lamp.AddComponent<TriggerAction>();
  toggle.active = parts.config.lampActive;
  lamp.AddComponent<SoundMark>(SoundPlace::Desk);
  auto& click = NightSounds::Make(lamp, "Night/LampClick");
  toggle.onActivate.AddListener(&click, &engine::AudioSource::Play);
  toggle.onDeactivate.AddListener(&click, &engine::AudioSource::Play);
  parts.lamp = &toggle;
  parts.lampLight = &light;
  parts.lampOn.shownWhenOn.push_back(&light);
}

void OfficeBuilder::BuildDog(NightParts& parts) {
  // The dog lies on the floor right of the desk, its head towards the player; the tap box is generous.
  // It lies far enough back that its ring stays clear of the buttons along the bottom.
  GameObject& dog = parts.Group("Office").CreateChild("Dog");
  dog.transform().SetLocalPosition({1.72f, 0, 1.9f});
  dog.transform().SetLocalEulerAngles({0, -30, 0});
  const Color fur{0.55f, 0.38f, 0.22f, 1}, dark{0.3f, 0.2f, 0.12f, 1};
  Box(dog, "DogBed", {0, 0.03f, 0}, {0.75f, 0.06f, 0.5f}, {0.25f, 0.22f, 0.35f, 1});
  Box(dog, "DogBody", {0.05f, 0.17f, 0}, {0.46f, 0.2f, 0.24f}, fur);
  Box(dog, "DogHead", {-0.26f, 0.29f, -0.02f}, {0.18f, 0.17f, 0.17f}, fur);
  Box(dog, "DogSnout", {-0.37f, 0.26f, -0.02f}, {0.08f, 0.07f, 0.09f}, {0.7f, 0.55f, 0.38f, 1});
  Box(dog, "DogNose", {-0.415f, 0.28f, -0.02f}, {0.02f, 0.03f, 0.04f}, {0.05f, 0.04f, 0.04f, 1});
  for (float side : {-1.0f, 1.0f}) {
    Box(dog, side < 0 ? "DogEarNear" : "DogEarFar", {-0.24f, 0.37f, -0.02f + side * 0.07f},
        {0.06f, 0.08f, 0.03f}, dark);
    Box(dog, side < 0 ? "DogPawNear" : "DogPawFar", {-0.26f, 0.05f, side * 0.07f}, {0.16f, 0.06f, 0.06f},
        fur);
  }
  for (float side : {-1.0f, 1.0f})
    Box(dog, side < 0 ? "DogEyeNear" : "DogEyeFar", {-0.35f, 0.32f, -0.02f + side * 0.045f},
        {0.01f, 0.03f, 0.03f}, {0.05f, 0.04f, 0.03f, 1});
  Box(dog, "DogTail", {0.33f, 0.14f, 0.05f}, {0.18f, 0.04f, 0.04f}, dark);
  auto& collider = dog.AddComponent<engine::BoxCollider>();
  collider.size = {0.85f, 0.5f, 0.6f};
  collider.center = {0, 0.22f, 0};
  dog.AddComponent<present::TapHintMark>();
  auto& trigger = dog.AddComponent<JohnTrigger>();
  dog.AddComponent<SoundMark>(SoundPlace::Office);
  trigger.Barking = &NightSounds::Make(dog, "Night/DogBark");
  // The dog's own model faces its +Z, feet on its origin: here, along the boxes' head.
  GameObject& model = dog.CreateChild("DogModel");
  model.transform().SetLocalEulerAngles({0, -90, 0});
  model.AddComponent<present::PropMark>(OfficeProp::Dog, present::PropAction::Bark, *trigger.Barking);
  parts.dog = &trigger;
}

void OfficeBuilder::BuildPhoneAndShop(NightParts& parts) {
  // The scripts stay on office objects that never go inactive: their timed windows must run to the end
  // even while the buttons that call them are out of view.
  GameObject& phone = Box(parts.Group("Office"), "Phone", {-0.55f, 0.81f, 1.1f}, {0.22f, 0.06f, 0.16f},
                          {0.14f, 0.14f, 0.16f, 1});
  phone.AddComponent<present::PropMark>(OfficeProp::Phone);
  Box(phone, "Handset", {0, 0.05f, -0.02f}, {0.24f, 0.04f, 0.06f}, {0.08f, 0.08f, 0.09f, 1});
  auto& call = phone.AddComponent<DominikTrigger>();
  phone.AddComponent<SoundMark>(SoundPlace::Desk);
  call.FemilyAudio = &NightSounds::Make(phone, "Night/FamilyCall");
  parts.call = &call;
  // The shop is a tablet whose screen stays faintly lit.
  GameObject& shop =
      Box(parts.Group("Office"), "Shop", {-0.22f, 0.79f, 0.98f}, {0.3f, 0.02f, 0.2f}, {0.1f, 0.1f, 0.12f, 1});
  GameObject& shopScreen =
      Box(shop, "ShopScreen", {0, 0.012f, 0}, {0.26f, 0.005f, 0.16f}, {0.12f, 0.22f, 0.34f, 1});
  shopScreen.GetComponent<engine::MeshShape>()->unlit = true;
  shop.AddComponent<present::PropMark>(OfficeProp::Shop);
  shopScreen.AddComponent<present::PropMark>(OfficeProp::ShopScreen);
  parts.buy = &shop.AddComponent<QuorTrigger>();
}
