// Booleans, 64-bit integers, typed arrays and single vectors on top of the protected preferences.
#include "game/save/PlayerPrefsSafeX.h"

#include <exception>
#include <type_traits>

#include "game/save/PlayerPrefsSafe.h"
#include "game/save/SaveLog.h"

namespace {

// Builds richer types out of the integer, float-array and string preferences below it. Booleans
// and 64-bit integers become one or two ints; arrays are encoded by ArrayCodec into text and
// stored through SaveText, and single vectors, rotations and colours are short float arrays. Reads
// go the other way: GetValue fetches the text, Decode picks the codec function for the element
// type, and LogProblem reports what did not fit. Nothing here writes the save file; a true result
// only means that the value reached the store.
template <class T>
ArrayCodec::Decoded<T> Decode(std::string_view text) {
  if constexpr (std::is_same_v<T, bool>) {
    return ArrayCodec::DecodeBools(text);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ArrayCodec::DecodeStrings(text);
  } else {
    return ArrayCodec::DecodeNumeric<T>(text);
  }
}

// How the type-mismatch line names the type asked for.
template <class T>
std::string TypeWord() {
  if constexpr (std::is_same_v<T, bool>) {
    return "boolean";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else {
    return ArrayCodec::TypeName(static_cast<std::uint8_t>(ArrayCodec::TypeOf<T>()));
  }
}

// The first `count` floats of a stored float array, or nothing when it holds fewer.
std::optional<std::vector<float>> Components(const std::string& key, std::size_t count) {
  std::vector<float> floats = PlayerPrefsSafeX::GetFloatArray(key);
  // Only a shortfall counts: a stored array of three floats still answers a request for two with
  // its first two, and the extra one is ignored.
  if (floats.size() < count) return std::nullopt;
  return floats;
}

}  // namespace

bool PlayerPrefsSafeX::SetBool(const std::string& name, bool value) {
  try {
    PlayerPrefsSafe::SetInt(name, value ? 1 : 0);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool PlayerPrefsSafeX::GetBool(const std::string& name, bool defaultValue) {
  // Only a stored 1 is true. A stored 2 reads as false even when the default is true, because the
  // default serves just for a missing or rejected record.
  return PlayerPrefsSafe::GetInt(name, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsSafeX::SplitLong(std::int64_t input, std::int32_t& lowBits, std::int32_t& highBits) {
  // Working on the unsigned bits makes the split a plain cut: 4294967298, which is 2^32 + 2, gives
  // high 1 and low 2, and -1 gives -1 in both halves.
  const auto bits = static_cast<std::uint64_t>(input);
  lowBits = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  highBits = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
}

void PlayerPrefsSafeX::SetLong(const std::string& key, std::int64_t value) {
  std::int32_t low = 0, high = 0;
  SplitLong(value, low, high);
  PlayerPrefsSafe::SetInt(key + "_lowBits", low);
  PlayerPrefsSafe::SetInt(key + "_highBits", high);
}

std::int64_t PlayerPrefsSafeX::GetLong(const std::string& key, std::int64_t defaultValue) {
  std::int32_t defaultLow = 0, defaultHigh = 0;
  // The default is split the same way so that each half has its own fallback. If only the low half
  // 5 can be read and the default is 0, the result is 5.
  SplitLong(defaultValue, defaultLow, defaultHigh);
  const std::int32_t low = PlayerPrefsSafe::GetInt(key + "_lowBits", defaultLow);
  const std::int32_t high = PlayerPrefsSafe::GetInt(key + "_highBits", defaultHigh);
  // Both halves pass through uint32_t before widening. Without that, a low half of -1 would extend
  // its sign and overwrite the high half; with it, high 0 and low -1 give 4294967295.
  const std::uint64_t bits =
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) | static_cast<std::uint32_t>(low);
  return static_cast<std::int64_t>(bits);
}

bool PlayerPrefsSafeX::SaveText(const std::string& key, const std::string& text) {
  try {
    PlayerPrefsSafe::SetString(key, text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void PlayerPrefsSafeX::LogProblem(ArrayCodec::Problem problem, const std::string& key,
                                  const std::string& typeName) {
  // None returns without a line, so callers may pass on the outcome of a decode without testing it
  // first. The type name is used in the WrongType line only.
  switch (problem) {
    case ArrayCodec::Problem::None:
      return;
    case ArrayCodec::Problem::Corrupt:
      return Core::SaveLog::Error("Corrupt preference file for " + key);
    case ArrayCodec::Problem::WrongType:
      return Core::SaveLog::Error(key + " is not a " + typeName + " array");
    case ArrayCodec::Problem::NullEntry:
      return Core::SaveLog::Error("Can't save null entries in the string array when setting " + key);
    case ArrayCodec::Problem::TooLong:
      return Core::SaveLog::Error("Strings cannot be longer than 255 characters when setting " + key);
  }
}

template <class T>
bool PlayerPrefsSafeX::SetValue(const std::string& key, const std::vector<T>& values) {
  // Booleans need their own encoder, and Decode makes the same choice on reading. The two must
  // stay in step, or a stored array could no longer be read as the type that wrote it.
  if constexpr (std::is_same_v<T, bool>) {
    return SaveText(key, ArrayCodec::EncodeBools(values));
  } else {
    return SaveText(key, ArrayCodec::EncodeNumeric(values));
  }
}

template <class T>
std::vector<T> PlayerPrefsSafeX::GetValue(const std::string& key) {
  // This check separates a name never stored, which is normal and silent, from a stored block that
  // fails to decode, which is logged below.
  if (!PlayerPrefsSafe::HasKey(key)) return {};
  ArrayCodec::Decoded<T> decoded = Decode<T>(PlayerPrefsSafe::GetString(key));
  LogProblem(decoded.problem, key, TypeWord<T>());
  // The move is spelled out because returning a member of a local object would otherwise copy the
  // vector.
  return std::move(decoded.values);
}

template <class T>
std::vector<T> PlayerPrefsSafeX::GetValueOr(const std::string& key, const T& defaultValue, int defaultSize) {
  // The default covers an absent name only. A stored array that is empty or damaged comes back
  // through GetValue as it is, not filled up to defaultSize.
  if (PlayerPrefsSafe::HasKey(key)) return GetValue<T>(key);
  // A negative size is turned into 0 before the cast; -1 converted directly would ask for an
  // enormous vector.
  return std::vector<T>(defaultSize > 0 ? static_cast<std::size_t>(defaultSize) : 0, defaultValue);
}

// Defines the setter and both getters of one element type as thin calls to the private templates.
// Those templates are defined in this source file, so the public methods must be instantiated here
// too. A new type also needs its three declarations in the class and support in ArrayCodec.
#define NIGHTDESK_ARRAY_PREFERENCE(Name, T)                                                       \
  bool PlayerPrefsSafeX::Set##Name##Array(const std::string& key, const std::vector<T>& values) { \
    return SetValue(key, values);                                                                 \
  }                                                                                               \
  std::vector<T> PlayerPrefsSafeX::Get##Name##Array(const std::string& key) {                     \
    return GetValue<T>(key);                                                                      \
  }                                                                                               \
  std::vector<T> PlayerPrefsSafeX::Get##Name##Array(const std::string& key, T defaultValue,       \
                                                    int defaultSize) {                            \
    return GetValueOr<T>(key, defaultValue, defaultSize);                                         \
  }
// Strings are not in this list because their setter takes optional entries and can refuse the
// array before anything is stored.
NIGHTDESK_ARRAY_PREFERENCE(Float, float)
NIGHTDESK_ARRAY_PREFERENCE(Int, std::int32_t)
NIGHTDESK_ARRAY_PREFERENCE(Double, double)
NIGHTDESK_ARRAY_PREFERENCE(Vector2, engine::Vec2)
NIGHTDESK_ARRAY_PREFERENCE(Vector3, engine::Vec3)
NIGHTDESK_ARRAY_PREFERENCE(Quaternion, engine::Quaternion)
NIGHTDESK_ARRAY_PREFERENCE(Color, engine::Color)
NIGHTDESK_ARRAY_PREFERENCE(Bool, bool)
#undef NIGHTDESK_ARRAY_PREFERENCE

bool PlayerPrefsSafeX::SetStringArray(const std::string& key,
                                      const std::vector<std::optional<std::string>>& stringArray) {
  ArrayCodec::Encoded encoded = ArrayCodec::EncodeStrings(stringArray);
  // A refused entry stops the whole write, so an array stored earlier under this name stays as it
  // was.
  if (encoded.problem != ArrayCodec::Problem::None) {
    LogProblem(encoded.problem, key, "string");
    return false;
  }
  return SaveText(key, encoded.text);
}

bool PlayerPrefsSafeX::SetStringArray(const std::string& key, const std::vector<std::string>& stringArray) {
  // Each string is wrapped as a present value, so the null-entry refusal cannot arise on this
  // path; the length limit still applies.
  return SetStringArray(key, std::vector<std::optional<std::string>>(stringArray.begin(), stringArray.end()));
}

std::vector<std::string> PlayerPrefsSafeX::GetStringArray(const std::string& key) {
  return GetValue<std::string>(key);
}

std::vector<std::string> PlayerPrefsSafeX::GetStringArray(const std::string& key,
                                                          const std::string& defaultValue, int defaultSize) {
  return GetValueOr<std::string>(key, defaultValue, defaultSize);
}

bool PlayerPrefsSafeX::SetVector2(const std::string& key, engine::Vec2 v) {
  return SetFloatArray(key, {v.x, v.y});
}

bool PlayerPrefsSafeX::SetVector3(const std::string& key, engine::Vec3 v) {
  return SetFloatArray(key, {v.x, v.y, v.z});
}

bool PlayerPrefsSafeX::SetQuaternion(const std::string& key, engine::Quaternion q) {
  // The component order is the storage format: GetQuaternion reads x, y, z, w back by position, so
  // reordering here would scramble saved rotations.
  return SetFloatArray(key, {q.x, q.y, q.z, q.w});
}

bool PlayerPrefsSafeX::SetColor(const std::string& key, engine::Color c) {
  return SetFloatArray(key, {c.r, c.g, c.b, c.a});
}

engine::Vec2 PlayerPrefsSafeX::GetVector2(const std::string& key) {
  auto f = Components(key, 2);
  return f ? engine::Vec2{(*f)[0], (*f)[1]} : engine::Vec2{0, 0};
}

engine::Vec2 PlayerPrefsSafeX::GetVector2(const std::string& key, engine::Vec2 defaultValue) {
  // The default is for a name never stored. If the name exists but holds fewer than two floats,
  // the result is the zero vector; the other single-value getters likewise use their own fixed
  // fallback.
  return PlayerPrefsSafe::HasKey(key) ? GetVector2(key) : defaultValue;
}

engine::Vec3 PlayerPrefsSafeX::GetVector3(const std::string& key) {
  auto f = Components(key, 3);
  return f ? engine::Vec3{(*f)[0], (*f)[1], (*f)[2]} : engine::Vec3{0, 0, 0};
}

engine::Vec3 PlayerPrefsSafeX::GetVector3(const std::string& key, engine::Vec3 defaultValue) {
  return PlayerPrefsSafe::HasKey(key) ? GetVector3(key) : defaultValue;
}

engine::Quaternion PlayerPrefsSafeX::GetQuaternion(const std::string& key) {
  auto f = Components(key, 4);
  // The fallback is the identity rotation with w at 1, since four zeros would not be a rotation.
  return f ? engine::Quaternion{(*f)[0], (*f)[1], (*f)[2], (*f)[3]} : engine::Quaternion{0, 0, 0, 1};
}

engine::Quaternion PlayerPrefsSafeX::GetQuaternion(const std::string& key, engine::Quaternion defaultValue) {
  return PlayerPrefsSafe::HasKey(key) ? GetQuaternion(key) : defaultValue;
}

engine::Color PlayerPrefsSafeX::GetColor(const std::string& key) {
  auto f = Components(key, 4);
  // With too few floats the colour is black with zero alpha, hence fully transparent rather than
  // opaque black.
  return f ? engine::Color{(*f)[0], (*f)[1], (*f)[2], (*f)[3]} : engine::Color{0, 0, 0, 0};
}

engine::Color PlayerPrefsSafeX::GetColor(const std::string& key, engine::Color defaultValue) {
  return PlayerPrefsSafe::HasKey(key) ? GetColor(key) : defaultValue;
}

void PlayerPrefsSafeX::ShowArrayType(const std::string& key) {
  ArrayCodec::Problem problem = ArrayCodec::Problem::None;
  std::optional<std::uint8_t> type = ArrayCodec::TypeByte(PlayerPrefsSafe::GetString(key), problem);
  // A problem ends the call with its own line. After this point a missing type byte means there is
  // nothing to report, so the call stays silent.
  if (problem != ArrayCodec::Problem::None) return LogProblem(problem, key, {});
  if (type) Core::SaveLog::Info(key + " is a " + ArrayCodec::TypeName(*type) + " array");
}
