// A small office scene: six places with their feeds, the monitor turn, the camera switch, the devices,
// the threat check and four test enemies in the registry, none of them spawning on its own.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/night/CameraSwitch.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/DominikTrigger.h"
#include "game/night/EnemyPlace.h"
#include "game/night/GeneratorTrigger.h"
#include "game/night/JohnTrigger.h"
#include "game/night/MonitorTurn.h"
#include "game/night/QuorTrigger.h"
#include "game/night/StaticReset.h"
#include "game/night/TriggerAction.h"
#include "tests/game/enemies/TestEnemy.h"
#include "tests/game/night/NightSceneFixture.h"

namespace nighttest {

// Builds the office scene that night tests share and gives them raw pointers to its parts. SetUp
// loads it through LoadOffice, which resets the hub, builds and starts the scene, then puts the
// four enemies into the EnemyPlace slots; a test may call it again to move to a fresh office.
// BuildOffice makes the devices before the threat check that refers to them. The helpers at the
// end read enemy countdowns and the registry, and AddSound gives an object a source with a clip of
// the given length.
inline engine::AudioSource& AddSound(engine::GameObject& object, const std::string& name,
                                     double seconds = 60) {
  return object.AddComponent<engine::AudioSource>(engine::AudioClip::Make(name, engine::Seconds(seconds)));
}

class OfficeFixture : public NightSceneFixture {
 protected:
  static constexpr int kPlaces = 6;

  void SetUp() override { LoadOffice(); }

  // As the game does when it leaves a night: the hub runs before the next scene replaces this one.
  void LoadOffice() {
    StaticReset::Reset();
    Load([this](engine::Scene& scene) { BuildOffice(scene); });
    // This comes last: the reset empties the slots, and the enemy pointers are set during the
    // build.
    RegisterEnemies();
  }

  // The four test enemies in the registry slots of the enemies they stand for.
  void RegisterEnemies() {
    EnemyPlace::varnok() = varnok;
    EnemyPlace::dominik() = dominik;
    EnemyPlace::john() = john;
    EnemyPlace::quorrin() = quorrin;
  }

  void BuildOffice(engine::Scene& scene) {
    // A second LoadOffice would otherwise append to pointers into the scene being replaced.
    feeds.clear();
    places.clear();
    for (int i = 0; i < kPlaces; ++i) {
      engine::GameObject& feed = scene.CreateObject("Feed " + std::to_string(i));
      feed.SetActive(i == 0);
      feeds.push_back(&feed);
      // The shared index pairs feed i with place i, since the camera switch receives both lists.
      places.push_back(&scene.CreateObject("Place " + std::to_string(i)).AddComponent<EnemyPlace>());
    }

    engine::GameObject& view = scene.CreateObject("View");
    engine::GameObject& armchair = scene.CreateObject("Armchair pose");
    engine::GameObject& monitorPose = scene.CreateObject("Monitor pose");
    // The armchair pose keeps its defaults; this one differs in position and in rotation, so a
    // turn that moves just one of them can be told apart.
    monitorPose.transform().SetPosition({0, 1, 2});
    monitorPose.transform().SetRotation(engine::Quaternion::FromEuler({0, 90, 0}));
    monitor = &view.AddComponent<MonitorTurn>();
    monitor->time = 0.5f;
    monitor->Camera = &view.transform();
    monitor->CameraFrom = &armchair.transform();
    monitor->CameraTo = &monitorPose.transform();

    engine::GameObject& switchObject = scene.CreateObject("Camera switch");
    cameraSwitch = &switchObject.AddComponent<CameraSwitch>();
    cameraSwitch->SoundSwitchCamera = &AddSound(switchObject, "click", 0.2);
    cameraSwitch->ScreenCameras = feeds;
    cameraSwitch->enemyPlace = places;

    engine::GameObject& generatorObject = scene.CreateObject("Generator");
    generator = &generatorObject.AddComponent<GeneratorTrigger>();
    generator->speed = 10;
    engine::GameObject& blades = generatorObject.CreateChild("Blades");
    generator->VertTransform = &blades.transform();
    generator->ActiveGenerator = &generatorObject.AddComponent<engine::Material>();
    generator->Shum = &AddSound(generatorObject, "hum");

    lamp = &scene.CreateObject("Lamp").AddComponent<TriggerAction>();

    engine::GameObject& dogObject = scene.CreateObject("Dog");
    dog = &dogObject.AddComponent<JohnTrigger>();
    // The clip has the default length of 60 s, so a sound that stops after a few seconds was
    // stopped by the trigger and did not run out.
    dog->Barking = &AddSound(dogObject, "bark");

    engine::GameObject& callObject = scene.CreateObject("Family call");
    call = &callObject.AddComponent<DominikTrigger>();
    call->FemilyAudio = &AddSound(callObject, "call");
    call->DominikIm = &callObject.AddComponent<engine::Image>();
    // Starts invisible, so a test reads the fade-in as a rise from 0 and the fade-out as a return
    // to it.
    call->DominikIm->SetAlpha(0);

    engine::GameObject& buyObject = scene.CreateObject("Buy button");
    buy = &buyObject.AddComponent<QuorTrigger>();
    buy->QuorrinIm = &buyObject.AddComponent<engine::Image>();
    buy->QuorrinIm->SetAlpha(0);

    // Comes after the devices because it takes their pointers. The call and the buy button are not
    // handed over; their states are static flags.
    check = &scene.CreateObject("Threat check").AddComponent<CheckTriggersEnemys>();
    check->EnemyPlaces = places;
    check->BaseEnemyPlace = places[0];
    check->Generator = generator;
    check->Lamp = lamp;
    check->johnTrigger = dog;

    varnok = &AddEnemy(scene, "Varnok");
    dominik = &AddEnemy(scene, "Dominik");
    john = &AddEnemy(scene, "John");
    quorrin = &AddEnemy(scene, "Quorrin");
  }

  static enemytest::TestEnemy& AddEnemy(engine::Scene& scene, const std::string& name) {
    auto& enemy = scene.CreateObject(name).AddComponent<enemytest::TestEnemy>(5, 6, 10, 10);
    // Set during the build, before the scene starts; presence then comes from the flags a test
    // raises.
    enemy.startSpawningOnStart = false;
    return enemy;
  }

  // Which countdown of the enemy is running now.
  static bool Looking(const Enemy& enemy) { return enemy.lookCountdown().IsPlaying(); }
  // Not the opposite of Looking: an enemy may run neither countdown, which is what Idle tells.
  static bool UnLooking(const Enemy& enemy) { return enemy.unlookCountdown().IsPlaying(); }
  static bool Idle(const Enemy& enemy) { return !Looking(enemy) && !UnLooking(enemy); }

  // What a reset leaves of the registry: every enemy slot empty, every static presence flag down.
  static void ExpectRegistryEmpty() {
    for (auto* slot :
         {&EnemyPlace::varnok(), &EnemyPlace::dominik(), &EnemyPlace::john(), &EnemyPlace::scaryBrutan(),
          &EnemyPlace::importantBrutan(), &EnemyPlace::pictureBrutan(), &EnemyPlace::quorrin()}) {
      EXPECT_EQ(slot->Get(), nullptr);
    }
    // The flags of Varnok, Dominik and John belong to an EnemyPlace object and are not part of
    // this check.
    EXPECT_FALSE(EnemyPlace::Active_ImportantBrutan());
    EXPECT_FALSE(EnemyPlace::Active_pictureBrutan());
    EXPECT_FALSE(EnemyPlace::Active_Quorrin());
  }

  // The scene owns the objects; these pointers last until it is replaced, and LoadOffice sets them
  // again.
  std::vector<engine::GameObject*> feeds;
  std::vector<EnemyPlace*> places;
  MonitorTurn* monitor = nullptr;
  CameraSwitch* cameraSwitch = nullptr;
  GeneratorTrigger* generator = nullptr;
  TriggerAction* lamp = nullptr;
  JohnTrigger* dog = nullptr;
  DominikTrigger* call = nullptr;
  QuorTrigger* buy = nullptr;
  CheckTriggersEnemys* check = nullptr;
  enemytest::TestEnemy* varnok = nullptr;
  enemytest::TestEnemy* dominik = nullptr;
  enemytest::TestEnemy* john = nullptr;
  enemytest::TestEnemy* quorrin = nullptr;
};

}  // namespace nighttest
