// The family call: a 3-second window with a sound and a picture that fades in and out again.
#include "game/night/DominikTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/WorldLocal.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/night/CheckTriggersEnemys.h"
#include "game/night/StaticReset.h"

namespace {

constexpr float kFadeInSeconds = 6;
constexpr float kFadeOutSeconds = 5;
constexpr float kWindowSeconds = 3;

struct DominikTriggerState {
  bool femilyactive = false;
  engine::Callback<> clear = engine::Callback<>::Shared([] { DominikTrigger::femilyactive() = false; });
};

DominikTriggerState& State() {
  return engine::WorldLocal<DominikTriggerState>();
}

}  // namespace

bool& DominikTrigger::femilyactive() {
  return State().femilyactive;
}

void DominikTrigger::Start() {
  StaticReset::Register(State().clear);
}

void DominikTrigger::FemilyButtom() {
  StartCoroutine(Femily());
}

engine::Routine DominikTrigger::Femily() {
  if (femilyactive()) co_return;
  // Completing the last fade-in starts its fade-out, so a new call begins from a settled picture.
  activateTween.Complete();
  if (FemilyAudio) FemilyAudio->Play();
  if (DominikIm) activateTween = world().tweens().FlashIn(*DominikIm, kFadeInSeconds, kFadeOutSeconds);
  femilyactive() = true;
  CheckTriggersEnemys::CheckIfRunning();
  co_await engine::WaitForSeconds{kWindowSeconds};
  femilyactive() = false;
}
