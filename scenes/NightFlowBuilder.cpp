// The night's links to the menu side: what the settings chose, what the supply drop brought, the beat.
#include "scenes/NightFlowBuilder.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/WorldLocal.h"
#include "engine/fx/Jitter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/render/ViewCamera.h"
#include "engine/ui/UiRect.h"
#include "game/menu/ActionsForStart.h"
#include "game/menu/ActivateHumanEffect.h"
#include "game/menu/ContinueOffer.h"
#include "game/menu/SpareContinue.h"
#include "game/timers/TimeSystemManager.h"
#include "scenes/ContinueAllowance.h"
#include "scenes/GameBoot.h"
#include "scenes/KillScreenBuilder.h"
#include "scenes/MenuSettingsBuilder.h"
#include "scenes/MirroredLayout.h"
#include "scenes/NightParts.h"
#include "scenes/SceneControls.h"
#include "scenes/VolumeSettings.h"
#include "scenes/WidgetControls.h"
#include "scenes/present/PlayerOptions.h"

namespace {

constexpr int kPauseWidgetLayer = 41;

}  // namespace

void NightFlowBuilder::Build(NightParts& parts) {
  // The countdowns of the menu (the supply drop) tick on through the night.
  parts.scene.CreateObject("TimeSystemManager").AddComponent<TimeSystemManager>();
  Volumes(parts);
  Comfort(parts);
  Spare(parts);
  GameBoot::AddProcessStart(parts.scene);
}

// The frontends take the volumes from the scene's mixer; the pause screen holds the sliders.
void NightFlowBuilder::Volumes(NightParts& parts) {
  engine::GameObject* pausePanel = parts.pausePanel;
  if (!pausePanel) return;
  auto& mixer = parts.scene.CreateObject("AudioMixer").AddComponent<engine::AudioMixer>();
  auto& widgets = parts.controls->gameObject().AddComponent<WidgetControls>();
  auto& apply = parts.scene.CreateObject("ApplySettings").AddComponent<ActionsForStart>();
  // Under the pause screen's title, left of its buttons.
  VolumeSettings::Build(*pausePanel, {260, 150}, 440, kPauseWidgetLayer, mixer, widgets, apply);
}

// Shaky nerves shake the player's view; a left-handed player gets the controls mirrored.
void NightFlowBuilder::Comfort(NightParts& parts) {
  if (auto* view = parts.scene.FindComponent<engine::ViewCamera>()) {
    auto& jitter = view->gameObject().AddComponent<engine::Jitter>();
    jitter.amplitude = 0.004f;
    jitter.frequency = 10.0f;
    jitter.SetEnabled(false);
    view->gameObject().AddComponent<ActivateHumanEffect>().EffectHuman = &jitter;
  }
  auto& layout = parts.canvas->AddComponent<MirroredLayout>();
  for (engine::UiRect* rect : parts.mirrored) layout.rects.emplace_back(rect);
  if (parts.monitorPose) layout.poses.emplace_back(parts.monitorPose);
  // A night started straight from the command line has had no menu to apply the player's settings: the
  // saved ones hold from its start (the save is loaded by then).
  auto& stored = parts.canvas->AddComponent<ActionsForStart>();
  stored.OnStart.AddListener(layout, [&layout] {
    MenuSettingsBuilder::ApplyStoredOptions();
    layout.Apply(engine::WorldLocal<present::PlayerOptions>().leftHanded);
  });
}

// The spare raises the allowance as the night starts (on an object that is active from the start, not on
// the hidden button), before the allowance decides whether the buttons are worth showing; the kill
// screens count what it leaves.
void NightFlowBuilder::Spare(NightParts& parts) {
  ContinueOffer& offer = *parts.continueOffer;
  ContinueOffer& luck = *parts.luckyOffer;
  engine::GameObject& continues = parts.Group("Continues");
  auto& spare = continues.AddComponent<SpareContinue>();
  spare.offer = &offer;
  offer.Activate.AddListener(&spare, &SpareContinue::Granted);
  // Each offer stands on its button.
  auto& allowance = continues.AddComponent<ContinueAllowance>();
  allowance.offer = &offer;
  allowance.buttons = {&offer.gameObject(), &luck.gameObject()};
  offer.Activate.AddListener(&allowance, &ContinueAllowance::Granted);
  KillScreenBuilder::ContinuesLeft(*parts.killControls, allowance);
  // A lucky toss has an allowance of its own; once it is spent the button goes as well.
  auto& luckAllowance = continues.AddComponent<ContinueAllowance>();
  luckAllowance.offer = &luck;
  luckAllowance.buttons.push_back(&luck.gameObject());
  luck.Activate.AddListener(&luckAllowance, &ContinueAllowance::Granted);
}
