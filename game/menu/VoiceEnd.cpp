// Plays the voice line of the stored night, then hides its object when the line has ended.
#include "game/menu/VoiceEnd.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/LocalizedClip.h"
#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "game/menu/PlayNight.h"

void VoiceEnd::Start() {
  WaitUntillStart();
}

void VoiceEnd::WaitUntillStart() {
  const int night = PlayNight::StoredNight(log());
  if (VoiceLocaliz) VoiceLocaliz->SetTerm(fmt::format("Voice/voice {}", night));
  if (!Voice) {
    log().Info("VoiceEnd: no voice source; the line is not played");
    return;
  }
  Voice->Play();
  StartCoroutine(WaitForVoiceEnd());
}

engine::Routine VoiceEnd::WaitForVoiceEnd() {
  co_await engine::WaitUntil{[this] { return !Voice->isPlaying(); }};
  gameObject().SetActive(false);
}
