// One volume slider: a linear volume kept in the preferences and driving a mixer parameter in decibels.
#include "game/menu/Sounds_And_Music.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "engine/ui/Slider.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"

namespace {
// Activate loads the stored volume, shows it on the slider, sets the mixer and hands kept_ over
// for saving; after that SetVolume updates the mixer, value and kept_ together and writes no
// preference itself. The mixer alone works in decibels; value, kept_ and the slider stay linear.
constexpr float kMixerFloorDb = -80.0f;
}

Sounds_And_Music::Sounds_And_Music() : kept_(std::make_shared<KeptSetting<float>>()) {}

float Sounds_And_Music::Decibels(float volume) {
  // The negated test sends NaN out here too, along with zero and negative volumes, for which log10
  // has no finite result.
  if (!(volume > 0.0f)) return kMixerFloorDb;
  // 1.0 gives 0 dB and 0.1 gives -20 dB; 0.00001 would give -100 and is raised to -80.
  return std::max(20.0f * std::log10(volume), kMixerFloorDb);
}

void Sounds_And_Music::Activate() {
  if (PlayerPrefsSafe::GetInt(First_Time_Name, 0) != 1) {
    PlayerPrefsSafe::SetFloat(AudioName, 1.0f);
    PlayerPrefsSafeX::SetBool(First_Time_Name, true);
  }
  value = PlayerPrefsSafe::GetFloat(AudioName, 0.0f);
  kept_->value = value;
  if (auto* slider = Slider ? Slider->GetComponent<engine::Slider>() : nullptr) {
    slider->SetValueWithoutNotify(value);  // showing the stored volume is not a change of it
  } else {
    log().Info("Sounds_And_Music: " + AudioName + " has no slider to show the volume");
  }
  SetMixer(value);
  kept_->name = AudioName;
  KeptSetting<float>::Keep(kept_, &PlayerPrefsSafe::SetFloat);
}

void Sounds_And_Music::SetVolume(float volume) {
  SetMixer(volume);
  value = volume;
  kept_->value = volume;
}

void Sounds_And_Music::SetMixer(float volume) {
  if (AudioMixer) AudioMixer->SetFloat(AudioName, Decibels(volume));
}
