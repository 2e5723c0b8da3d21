// Plays the voice line of the stored night, then hides its object when the line has ended.
#pragma once

#include "engine/core/Routine.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class LocalizedClip;
}  // namespace engine

class VoiceEnd : public engine::Component {
 public:
  engine::AudioSource* Voice = nullptr;
  // Puts the clip of the term "Voice/voice <night>" into Voice.
  engine::LocalizedClip* VoiceLocaliz = nullptr;

  void Start() override;

 private:
  void WaitUntillStart();
  engine::Routine WaitForVoiceEnd();
};
