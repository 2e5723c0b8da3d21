// What the store holds for a preference the game knows: not set, set, or edited by hand so that a read
// gives the default.
#include "game/save/PreferenceReading.h"

#include <fmt/format.h>

#include <cstdint>

#include "game/save/BigInteger.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"

namespace {

using State = PreferenceReading::State;

// Read twice with two different defaults: a value that is not the stored one comes back as the default.
template <class T, class Get, class Show>
PreferenceReading Probe(bool present, Get get, T a, T b, Show show) {
  const T first = get(a);
  const T second = get(b);
  PreferenceReading reading;
  // The text comes from the read with the first default, so an edited number shows as "0", the
  // value of a.
  reading.text = show(first);
  // An absent key also gives both defaults back, so it has to leave here as NotSet; the comparison
  // below would call it Edited.
  if (!present) return reading;
  // One read is not enough: a stored 0 gives 0 and 0, which matches a but not b, and is Set; an
  // edited entry gives 0 and then 1, matching both.
  reading.state = (first == a && second == b) ? State::Edited : State::Set;
  return reading;
}

std::string ShowInt(std::int32_t v) {
  return std::to_string(v);
}

}  // namespace

PreferenceReading PreferenceReading::Of(const std::string& name, PreferenceType type) {
  const bool present = PlayerPrefsSafe::HasKey(name);
  const auto fmtText = [](auto v) { return fmt::format("{}", v); };
  switch (type) {
    case PreferenceType::Int:
      return Probe<std::int32_t>(
          present, [&](std::int32_t d) { return PlayerPrefsSafe::GetInt(name, d); }, 0, 1, ShowInt);
    case PreferenceType::Bool: {
      // The state is judged on the integer stored under the name; only the text is then replaced
      // by what GetBool reads.
      PreferenceReading r = Probe<std::int32_t>(
          present, [&](std::int32_t d) { return PlayerPrefsSafe::GetInt(name, d); }, 0, 1, ShowInt);
      r.text = PlayerPrefsSafeX::GetBool(name) ? "true" : "false";
      return r;
    }
    case PreferenceType::Float:
      return Probe<float>(
          present, [&](float d) { return PlayerPrefsSafe::GetFloat(name, d); }, 0.0f, 1.0f, fmtText);
    case PreferenceType::Double:
      return Probe<double>(
          present, [&](double d) { return PlayerPrefsSafe::Getdouble(name, d); }, 0.0, 1.0, fmtText);
    case PreferenceType::BigInt:
      return Probe<BigInteger>(
          present, [&](const BigInteger& d) { return PlayerPrefsSafe::GetBInt(name, d); }, BigInteger(0),
          BigInteger(1), [](const BigInteger& v) { return v.ToString(); });
    case PreferenceType::String: {
      PreferenceReading r = Probe<std::string>(
          present, [&](const std::string& d) { return PlayerPrefsSafe::GetString(name, d); }, "\x01", "\x02",
          [](const std::string& v) { return v; });
      if (r.state == State::Edited) r.text.clear();
      return r;
    }
    case PreferenceType::Long: {
      // A long is stored as two Int entries, so each half is probed on its own and the key looked
      // up above plays no part.
      PreferenceReading low = Of(name + "_lowBits", PreferenceType::Int);
      PreferenceReading high = Of(name + "_highBits", PreferenceType::Int);
      PreferenceReading r;
      r.text = std::to_string(PlayerPrefsSafeX::GetLong(name));
      // One edited half is enough to make the whole number Edited, even when the other is Set.
      // With no edited half, a single Set half makes it Set; with neither present it stays NotSet.
      if (low.state == State::Edited || high.state == State::Edited) {
        r.state = State::Edited;
      } else if (low.state == State::Set || high.state == State::Set) {
        r.state = State::Set;
      }
      return r;
    }
  }
  return {};
}
