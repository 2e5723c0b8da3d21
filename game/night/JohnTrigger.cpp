// The dog's bark: one bark at a time, the threat check when it starts, none when it ends.
#include "game/night/JohnTrigger.h"

#include "engine/audio/AudioSource.h"
#include "game/night/CheckTriggersEnemys.h"

namespace {
constexpr float kBarkSeconds = 3;
}

void JohnTrigger::OnMouseDown() {
  onClick.Invoke();
  StartCoroutine(DogBarking());
}

engine::Routine JohnTrigger::DogBarking() {
  if (active) co_return;
  if (Barking) Barking->Play();
  active = true;
  CheckTriggersEnemys::CheckIfRunning();
  co_await engine::WaitForSeconds{kBarkSeconds};
  if (Barking) Barking->Stop();
  active = false;
}
