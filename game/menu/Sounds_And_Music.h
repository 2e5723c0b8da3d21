// One volume slider: a linear volume kept in the preferences and driving a mixer parameter in decibels.
#pragma once

#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "game/menu/KeptSetting.h"

namespace engine {
class AudioMixer;
class GameObject;
}  // namespace engine

// AudioName is both the preference name and the mixer parameter. The volume reaches the store just
// before each save; on the first run (First_Time_Name not yet set) it is stored as 1.0.
class Sounds_And_Music : public engine::Component {
 public:
  engine::AudioMixer* AudioMixer = nullptr;
  std::string AudioName;
  float value = 0.0f;
  std::string First_Time_Name;
  // The object that carries the slider widget.
  engine::GameObject* Slider = nullptr;

  Sounds_And_Music();

  void Activate();
  // The slider's change event.
  void SetVolume(float volume);

  // 20 log10(volume), never below the mixer's floor of -80 dB (silence, and no minus infinity for 0).
  static float Decibels(float volume);

 private:
  void SetMixer(float volume);

  std::shared_ptr<KeptSetting<float>> kept_;
};
