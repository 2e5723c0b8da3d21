// The enemies of a night and the bindings that make each one something the player sees and counters.
#include "scenes/EnemyBuilder.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/Visuals.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/enemies/Dominik.h"
#include "game/enemies/FatBrutan.h"
#include "game/enemies/GodBrutan.h"
#include "game/enemies/ImportantBrutan.h"
#include "game/enemies/John.h"
#include "game/enemies/PictureBrutan.h"
#include "game/enemies/Quorrin.h"
#include "game/enemies/ScaryBrutan.h"
#include "game/enemies/ThinBrutan.h"
#include "game/enemies/Varnok.h"
#include "scenes/ActivationEvents.h"
#include "scenes/DelayedActivation.h"
#include "scenes/NightParts.h"
#include "scenes/NightSounds.h"
#include "scenes/present/FigureMark.h"
#include "scenes/present/SoundMark.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using present::EnemyKind;

// Where each enemy stands in a feed picture (x left to right, y far to near) and in the office.
struct Stand {
  Vec2 feed;
  Vec3 office;
};

// The office spots are laid out so that from the armchair no two who can be in at once hide each other,
// and none hides behind the desk's devices: Dominik behind the desk on the left, John just in from the
// right doorway, Fat Brutan in the left doorway.
Stand StandOf(EnemyKind who) {
  switch (who) {
    case EnemyKind::Varnok:
      return {{0.28f, 0.62f}, {0, 0, 3.0f}};
    case EnemyKind::Dominik:
      return {{0.5f, 0.42f}, {-0.8f, -2.0f, 2.5f}};
    case EnemyKind::John:
      return {{0.72f, 0.6f}, {1.75f, 0, 2.8f}};
    case EnemyKind::FatBrutan:
      return {{0.42f, 0.8f}, {-2.2f, 0, 2.65f}};
    case EnemyKind::ScaryBrutan:
      return {{0.6f, 0.3f}, {0, 0, 3.2f}};
    default:
      return {{0.82f, 0.22f}, {-1.0f, 0.45f, 3.46f}};  // pictures hang on the far wall, at eye height
  }
}

GameObject& EnemyObject(NightParts& parts, const std::string& name) {
  return parts.Group("Enemies").CreateChild(name);
}

// A sound on `figure` that plays each time the figure is shown, heard from where it stands.
void SoundWhenShown(GameObject& figure, const char* clip) {
  figure.AddComponent<present::SoundMark>(present::SoundPlace::Office);
  auto& sound = NightSounds::Make(figure, clip);
  figure.AddComponent<ActivationEvents>().onEnable.AddListener(&sound, &engine::AudioSource::Play);
}

// A pair of markers under `figure` that `mirror` shows in turn: enabling the first starts the enemy's
// look countdown, enabling the second its unlook countdown. The look marker starts active when
// `lookActive` (the other one the opposite) and is the one the mirror shows when on if `lookWhenOn`.
void LookMarkers(NightParts& parts, GameObject& figure, Enemy& enemy, const char* lookName,
                 const char* unlookName, bool lookActive, Mirror& mirror, bool lookWhenOn) {
  ActivationEvents& look = parts.MakeMarker(figure, lookName, lookActive);
  look.onEnable.AddListener(&enemy, &Enemy::StartLook);
  ActivationEvents& unlook = parts.MakeMarker(figure, unlookName, !lookActive);
  unlook.onEnable.AddListener(&enemy, &Enemy::StartUnLook);
  (lookWhenOn ? mirror.shownWhenOn : mirror.shownWhenOff).push_back(&look.gameObject());
  (lookWhenOn ? mirror.shownWhenOff : mirror.shownWhenOn).push_back(&unlook.gameObject());
}

}  // namespace

void EnemyBuilder::Build(NightParts& parts) {
  const NightConfig& c = parts.config;
  if (c.Varnok.present) Varnok(parts);
  if (c.Dominik.present) Dominik(parts);
  if (c.John.present) John(parts);
  if (c.FatBrutan.present) FatBrutan(parts);
  if (c.PictureBrutan.present) PictureBrutan(parts);
  if (c.ScaryBrutan.present) ScaryBrutan(parts);
  if (c.ThinBrutan.present) ThinBrutan(parts);
  if (c.ImportantBrutan.present) ImportantBrutan(parts);
  if (c.Quorrin.present) Quorrin(parts);
  if (c.godBrutanPresent) GodBrutan(parts);
}

void EnemyBuilder::Times(Enemy& enemy, const EnemyConfig& config) {
  enemy.MinSpawningTime = config.MinSpawningTime;
  enemy.MaxSpawningTime = config.MaxSpawningTime;
  enemy.TimeLook = config.TimeLook;
  enemy.TimeUnLook = config.TimeUnLook;
}

void EnemyBuilder::Figures(NightParts& parts, CameraBrutan& enemy, EnemyKind who, int places) {
  const Stand stand = StandOf(who);
  for (int i = 0; i < places; ++i)
    enemy.BrutOnCameras.push_back(&parts.MakeFigure(who, i, stand.feed, stand.office));
}

void EnemyBuilder::WatchedOnCameras(NightParts& parts, CameraBrutan& enemy) {
  const int places = static_cast<int>(enemy.BrutOnCameras.size());
  for (int i = 1; i < places && i < static_cast<int>(parts.cameraChosen.size()); ++i) {
    LookMarkers(parts, *enemy.BrutOnCameras[i], enemy, "Watched", "Unwatched", false, parts.cameraChosen[i],
                true);
  }
}

void EnemyBuilder::Varnok(NightParts& parts) {
  const EnemyConfig& c = parts.config.Varnok;
  GameObject& object = EnemyObject(parts, "Varnok");
  auto& enemy = object.AddComponent<::Varnok>();
  Times(enemy, c);
  enemy.CountMoves = c.CountMoves;
  enemy.Door = parts.rightDoor;
  enemy.DoorSound = parts.rightDoorSound;
  enemy.VarnokSpawnSound = &NightSounds::Make(object, "Night/VarnokSteps");
  Figures(parts, enemy, EnemyKind::Varnok, c.Places);
  // His steps are heard each time he turns up at a camera, from that camera's room: the player knows to
  // go looking for him.
  auto& steps = object.AddComponent<present::SoundMark>(present::SoundPlace::Room);
  steps.figures.assign(enemy.BrutOnCameras.begin(), enemy.BrutOnCameras.end());
  for (std::size_t i = 1; i < enemy.BrutOnCameras.size(); ++i) {
    auto& shown = enemy.BrutOnCameras[i]->AddComponent<ActivationEvents>();
    shown.onEnable.AddListener(enemy.VarnokSpawnSound, &engine::AudioSource::Play);
  }
}

void EnemyBuilder::Dominik(NightParts& parts) {
  const EnemyConfig& c = parts.config.Dominik;
  auto& enemy = EnemyObject(parts, "Dominik").AddComponent<::Dominik>();
  Times(enemy, c);
  enemy.CountMoves = c.CountMoves;
  Figures(parts, enemy, EnemyKind::Dominik, c.Places);
  // He rises out of the floor behind the desk; the sound tells a player at the monitor.
  GameObject& office = *enemy.BrutOnCameras[0];
  SoundWhenShown(office, "Night/DominikRise");
}

void EnemyBuilder::John(NightParts& parts) {
  const EnemyConfig& c = parts.config.John;
  auto& enemy = EnemyObject(parts, "John").AddComponent<::John>();
  Times(enemy, c);
  enemy.CountMoves = c.CountMoves;
  enemy.TimeMuteCamera = c.TimeMuteCamera;
  enemy.generatorTrigger = parts.generator;
  for (GameObject* feed : parts.feeds) enemy.Camers.push_back(feed->GetComponent<engine::Image>());
  Figures(parts, enemy, EnemyKind::John, c.Places);
  // In the office he grows from nothing to his x scale of 0.16; his body is drawn at full width then.
  GameObject& office = *enemy.BrutOnCameras[0];
  auto* look = office.GetComponent<present::FigureMark>();
  GameObject& body = office.CreateChild("JohnBody");
  auto& bodyLook = body.AddComponent<present::FigureMark>();
  bodyLook.kind = look->kind;
  bodyLook.place = 0;
  body.transform().SetLocalScale({1.0f / 0.16f, 1, 1});
  look->SetEnabled(false);
  office.transform().SetLocalScale({0, 1, 1});
  SoundWhenShown(office, "Night/JohnCreak");
}

void EnemyBuilder::FatBrutan(NightParts& parts) {
  const EnemyConfig& c = parts.config.FatBrutan;
  auto& enemy = EnemyObject(parts, "FatBrutan").AddComponent<::FatBrutan>();
  Times(enemy, c);
  enemy.CountMoves = c.CountMoves;
  enemy.Door = parts.leftDoor;
  enemy.DoorSound = parts.leftDoorSound;
  Figures(parts, enemy, EnemyKind::FatBrutan, c.Places);
  WatchedOnCameras(parts, enemy);
  // In the office doorway light drives him back out; in the dark he stays.
  LookMarkers(parts, *enemy.BrutOnCameras[0], enemy, "InLight", "InDark", parts.config.lampActive,
              parts.lampOn, true);
}

void EnemyBuilder::PictureBrutan(NightParts& parts) {
  const EnemyConfig& c = parts.config.PictureBrutan;
  auto& enemy = EnemyObject(parts, "PictureBrutan").AddComponent<::PictureBrutan>();
  Times(enemy, c);
  const Stand stand = StandOf(EnemyKind::Picture);
  for (int i = 0; i < c.Places; ++i) {
    GameObject& picture = parts.MakeFigure(EnemyKind::Picture, i, stand.feed, stand.office);
    picture.SetActive(true);
    enemy.BrutOnCamerasOrig.push_back(&picture);
  }
  Figures(parts, enemy, EnemyKind::PictureBrutan, c.Places);
  WatchedOnCameras(parts, enemy);
}

void EnemyBuilder::ScaryBrutan(NightParts& parts) {
  const EnemyConfig& c = parts.config.ScaryBrutan;
  auto& enemy = EnemyObject(parts, "ScaryBrutan").AddComponent<::ScaryBrutan>();
  Times(enemy, c);
  Figures(parts, enemy, EnemyKind::ScaryBrutan, c.Places);
  WatchedOnCameras(parts, enemy);
}

void EnemyBuilder::ThinBrutan(NightParts& parts) {
  const EnemyConfig& c = parts.config.ThinBrutan;
  GameObject& object = EnemyObject(parts, "ThinBrutan");
  auto& enemy = object.AddComponent<::ThinBrutan>();
  Times(enemy, c);
  enemy.SpawnSound = &NightSounds::Make(object, "Night/ThinBreath");
  // He goes the way he came: up into the vent.
  enemy.KillSound = &NightSounds::Make(*parts.vent, "Night/ThinLeave");
  enemy.Scrimak = parts.scream;
  // In the far left corner, breathing there.
  GameObject& figure = parts.MakeFigure(EnemyKind::ThinBrutan, 0, {}, {-1.75f, 0, 3.35f});
  object.AddComponent<present::SoundMark>(present::SoundPlace::Office).figures = {&figure};
  enemy.ThinBrutanFigure = &figure;
  parts.darkVisitor = &figure;
  // He only comes in the dark; switching the lamp on while he is there drives him off.
  LookMarkers(parts, figure, enemy, "InLight", "InDark", parts.config.lampActive, parts.lampOn, true);
}

void EnemyBuilder::ImportantBrutan(NightParts& parts) {
  const EnemyConfig& c = parts.config.ImportantBrutan;
  auto& enemy = EnemyObject(parts, "ImportantBrutan").AddComponent<::ImportantBrutan>();
  Times(enemy, c);
  enemy.TimeDeactiveCameras = c.TimeDeactiveCameras;
  enemy.Cameras = parts.cameras;
  GameObject& figure = parts.MakeFigure(EnemyKind::ImportantBrutan, 0, {}, {0.85f, 0, 3.25f});
  enemy.ImportantBrut = &figure;
  SoundWhenShown(figure, "Night/ImportantKnock");
  // Facing him from the armchair stares him down; every turn to the monitor lets him get to work.
  LookMarkers(parts, figure, enemy, "Faced", "Unfaced", true, parts.atMonitor, false);
}

void EnemyBuilder::Quorrin(NightParts& parts) {
  const EnemyConfig& c = parts.config.Quorrin;
  GameObject& object = EnemyObject(parts, "Quorrin");
  auto& enemy = object.AddComponent<::Quorrin>();
  Times(enemy, c);
  enemy.SpawnSound = &NightSounds::Make(object, "Night/QuorrinHum");
  // Right beside the armchair.
  enemy.Quorring = &parts.MakeFigure(EnemyKind::Quorrin, 0, {}, {1.25f, 0, 1.6f});
  object.AddComponent<present::SoundMark>(present::SoundPlace::Office).figures = {enemy.Quorring};
}

void EnemyBuilder::GodBrutan(NightParts& parts) {
  GameObject& object = parts.Group("Enemies").CreateChild("GodBrutan");
  auto& god = object.AddComponent<::GodBrutan>();
  // Its first frame rolls the night's chance and starts its wait: the scene holds it back until the
  // night has run a while, so the event never strikes in the first minutes.
  if (parts.config.godBrutanActiveAfter > 0) {
    object.SetActive(false);
    auto& later = parts.Group("Enemies").CreateChild("GodBrutanLater").AddComponent<DelayedActivation>();
    later.target = &object;
    later.seconds = parts.config.godBrutanActiveAfter;
  }
  god.PercentChance = parts.config.PercentChance;
  god.GodPanel = parts.eventPanel;
  god.EventText = parts.eventText;
}
