// The audio mixer: named volume parameters in decibels that frontends apply to their mixer groups.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Component.h"

namespace engine {

class AudioMixer : public Component {
 public:
  // Silence: the quietest level kept (a linear volume of 0 is -infinity dB).
  static constexpr float kMinDecibels = -80.0f;
  static constexpr float kMaxDecibels = 20.0f;

  // Stored within [-80, 20] dB; -infinity and NaN are stored as -80.
  void SetFloat(std::string_view name, float decibels);
  // The parameter's value, or none if it was never set.
  std::optional<float> GetFloat(std::string_view name) const;
  // The parameter as a linear gain 0..; 1 when it was never set.
  float Gain(std::string_view name) const;
  // Counts the changes of any parameter: a frontend reads the gains again only when it moves.
  std::uint64_t Changes() const { return changes_; }

  static float LinearToDecibels(float linear);
  static float DecibelsToLinear(float decibels);

 private:
  std::map<std::string, float, std::less<>> parameters_;
  std::uint64_t changes_ = 0;
};

}  // namespace engine
