// A small office built only from the visual models, for drawing tests of the desktop frontend.
#pragma once

#include <array>
#include <string>

#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Visuals.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/present/FeedMark.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/MonitorMark.h"

namespace desktop_test {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vec3;

// Handles to the parts a test moves, filled while the scene builds.
struct OfficeParts {
  GameObject* eye = nullptr;
  GameObject* picture = nullptr;  // the monitor picture (hidden during a camera lag)
  GameObject* cameras = nullptr;  // hidden while the cameras are knocked out
  // The index is the place: feeds[3] and varnok[3] both carry place 3.
  std::array<GameObject*, 5> feeds{};
  std::array<GameObject*, 5> varnok{};  // his figure at each place
  std::array<GameObject*, 5> kills{};   // kill screens in screen order
  GameObject* win = nullptr;
  GameObject* lamp = nullptr;
  GameObject* lampLight = nullptr;
  GameObject* dog = nullptr;
};

// The eye looks along +z. From here the monitor screen at z 1.4 is 2.4 away; from kMonitorPosition
// it is 0.85 away.
inline const Vec3 kArmchairPosition{0, 1.2f, -1.0f};
inline const Vec3 kMonitorPosition{0.0f, 1.05f, 0.55f};

// Position is the middle of the box and size its full extent: the floor, 0.1 thick and centred at
// y -0.05, has its top at 0.
inline GameObject& Box(engine::Scene& scene, std::string name, Vec3 position, Vec3 size, Color color) {
  GameObject& o = scene.CreateObject(std::move(name));
  o.transform().SetPosition(position);
  auto& shape = o.AddComponent<engine::MeshShape>();
  shape.size = size;
  shape.color = color;
  return o;
}

// Layer 10 puts the panel above widgets left on a lower layer. It starts active, so a caller that
// wants it hidden must switch it off.
inline GameObject& Panel(engine::Scene& scene, std::string name, std::string sprite) {
  GameObject& o = scene.CreateObject(std::move(name));
  o.AddComponent<engine::UiRect>().layer = 10;
  o.AddComponent<engine::Image>(std::move(sprite));
  return o;
}

// Builds the room and fills parts as it goes. Kill screens, figures, the win panel and the lamp
// light start inactive, so a freshly loaded office shows the plain night room and a test switches
// on what it needs.
inline void BuildOffice(engine::Scene& scene, OfficeParts& parts) {
  GameObject& eye = scene.CreateObject("Camera");
  eye.transform().SetPosition(kArmchairPosition);
  eye.AddComponent<engine::ViewCamera>();
  parts.eye = &eye;

  Box(scene, "Floor", {0, -0.05f, 0}, {6, 0.1f, 6}, {0.35f, 0.3f, 0.25f, 1});
  Box(scene, "BackWall", {0, 1.5f, 3}, {6, 3, 0.1f}, {0.4f, 0.42f, 0.45f, 1});
  Box(scene, "LeftWall", {-3, 1.5f, 0}, {0.1f, 3, 6}, {0.4f, 0.42f, 0.45f, 1});
  Box(scene, "RightWall", {3, 1.5f, 0}, {0.1f, 3, 6}, {0.4f, 0.42f, 0.45f, 1});
  Box(scene, "Desk", {0, 0.75f, 1.2f}, {2.0f, 0.08f, 0.8f}, {0.45f, 0.3f, 0.18f, 1});
  Box(scene, "MonitorCase", {0, 1.15f, 1.45f}, {0.9f, 0.6f, 0.08f}, {0.1f, 0.1f, 0.1f, 1});
  GameObject& screen = scene.CreateObject("MonitorScreen");
  // The case's front face is at 1.45 - 0.04 = 1.41, so the screen stands 0.01 in front of it.
  // Moved back past that, it would vanish inside the case.
  screen.transform().SetPosition({0, 1.15f, 1.4f});
  auto& quad = screen.AddComponent<engine::MeshShape>();
  quad.kind = engine::MeshShape::Kind::Quad;
  quad.size = {0.8f, 0.45f, 0};
  // Room lights must not shade the picture, or the lamp and the glow would change what the feed
  // looks like.
  quad.unlit = true;
  auto& monitor = screen.AddComponent<present::MonitorMark>();
  GameObject& glow = screen.CreateChild("MonitorGlow");
  // The offset is local to the screen and puts the light at z 1.05, on the viewer's side, where it
  // can reach the desk and the room.
  glow.transform().SetLocalPosition({0, 0, -0.35f});
  auto& glowLight = glow.AddComponent<engine::PointLight>();
  glowLight.color = {0.25f, 0.4f, 0.42f, 1};
  glowLight.intensity = 1.0f;
  glowLight.range = 2.2f;

  GameObject& indicator =
      Box(scene, "GeneratorIndicator", {1.5f, 0.9f, 1.5f}, {0.2f, 0.2f, 0.2f}, {0.2f, 0.2f, 0.2f, 1});
  indicator.AddComponent<engine::Material>().SetColor("_EmissionColor", {0, 1, 0, 1});

  GameObject& lamp = Box(scene, "Lamp", {-0.8f, 0.95f, 1.2f}, {0.2f, 0.35f, 0.2f}, {0.7f, 0.6f, 0.3f, 1});
  lamp.AddComponent<engine::BoxCollider>();
  parts.lamp = &lamp;
  GameObject& light = lamp.CreateChild("LampLight");
  // The lamp's top is at 0.95 + 0.175 = 1.125 and this light at 1.35, so it hangs above the lamp
  // and not inside it.
  light.transform().SetLocalPosition({0, 0.4f, 0});
  light.AddComponent<engine::PointLight>();
  light.SetActive(false);
  parts.lampLight = &light;

  GameObject& dog = scene.CreateObject("Dog");
  dog.transform().SetPosition({1.0f, 0, 0.4f});
  dog.transform().SetRotation(Quaternion::FromEuler({0, 180, 0}));
  auto& dogFigure = dog.AddComponent<present::FigureMark>();
  dogFigure.height = 0.6f;
  // The dog has no MeshShape, so its collider is given a size here, as high as the figure.
  dog.AddComponent<engine::BoxCollider>().size = {0.5f, 0.6f, 0.5f};
  parts.dog = &dog;

  // The monitor picture holds the feeds; the cameras object holds the picture.
  GameObject& cameras = scene.CreateObject("Cameras");
  GameObject& picture = cameras.CreateChild("ScreenBackGround");
  parts.cameras = &cameras;
  parts.picture = &picture;
  // The monitor gets handles to both objects because they mean different things: a hidden picture
  // is a lag, hidden cameras are knocked out.
  monitor.picture = engine::Handle<GameObject>(&picture);
  monitor.cameras = engine::Handle<GameObject>(&cameras);
  for (int i = 0; i < 5; ++i) {
    GameObject& feed = picture.CreateChild("Feed" + std::to_string(i));
    // This number ties the feed to the figure made below with the same place.
    feed.AddComponent<present::FeedMark>().place = i;
    feed.AddComponent<engine::Image>();
    feed.SetActive(i == 0);
    parts.feeds[static_cast<std::size_t>(i)] = &feed;
    GameObject& figure = scene.CreateObject("Varnok" + std::to_string(i));
    auto& view = figure.AddComponent<present::FigureMark>();
    view.kind = present::EnemyKind::Varnok;
    view.place = i;
    // All five figures stand on the same spot and are told apart by place alone.
    figure.transform().SetPosition({0.6f, 0, 2.2f});
    figure.transform().SetRotation(Quaternion::FromEuler({0, 180, 0}));
    figure.SetActive(false);
    parts.varnok[static_cast<std::size_t>(i)] = &figure;
  }

  GameObject& clock = scene.CreateObject("Clock");
  auto& clockRect = clock.AddComponent<engine::UiRect>();
  clockRect.anchor = {1, 0};
  clockRect.pivot = {1, 0};
  // With anchor and pivot at the top right corner, the offset pulls the box inwards: on a 1280
  // wide screen it runs from x 960 to 1260 and from y 20 to 80.
  clockRect.position = {-20, 20};
  clockRect.size = {300, 60};
  clock.AddComponent<engine::Text>("00 : 01 AM");

  // The order fixes the indices of parts.kills, and each word is used twice, as in the object name
  // KillJohn and the sprite Kill/John.
  const std::array<const char*, 5> kinds{"Varnok", "John", "Quorrin", "Dominik", "Entity"};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    GameObject& kill = Panel(scene, std::string("Kill") + kinds[i], std::string("Kill/") + kinds[i]);
    kill.SetActive(false);
    parts.kills[i] = &kill;
  }
  GameObject& win = Panel(scene, "Win", "");
  win.GetComponent<engine::Image>()->color = {0.9f, 0.85f, 0.6f, 1};
  // As a child of the panel, the text is hidden and shown together with it.
  GameObject& winText = win.CreateChild("WinText");
  winText.AddComponent<engine::UiRect>();
  winText.AddComponent<engine::Text>("06 : 00 AM").fontSize = 80;
  win.SetActive(false);
  parts.win = &win;
}

// Registers the scene "Office" in the world, loads it and returns its parts.
inline OfficeParts LoadOffice(engine::World& world) {
  // Static storage lets the builder below use parts without a capture, and keeps it alive if the
  // scene is built again after this function returns.
  static thread_local OfficeParts parts;
  // Drops pointers into a world from an earlier call on this thread.
  parts = {};
  world.scenes().Register("Office", [](engine::Scene& scene) { BuildOffice(scene, parts); });
  // Runs the builder before it returns, so parts is complete when it is copied out. The copied
  // pointers are good only while this scene lives.
  world.scenes().LoadNow("Office");
  return parts;
}

// Shows feed `camera` and hides the others, as the camera switch does.
inline void ShowFeed(OfficeParts& parts, int camera) {
  // A camera outside 0 to 4 matches no index and leaves all feeds hidden.
  for (std::size_t i = 0; i < parts.feeds.size(); ++i)
    parts.feeds[i]->SetActive(static_cast<int>(i) == camera);
}

// Nothing here puts the eye back, so a test that needs the armchair view must render it before
// this call.
inline void LookAtMonitor(OfficeParts& parts) {
  parts.eye->transform().SetPosition(kMonitorPosition);
  parts.eye->transform().SetRotation(Quaternion::Identity());
}

}  // namespace desktop_test
