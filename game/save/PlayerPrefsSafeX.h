// Booleans, 64-bit integers, typed arrays and single vectors on top of the protected preferences.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/save/ArrayCodec.h"

// Arrays are stored as string preferences: a byte block in Base64 whose first byte names the element
// type. A read whose block does not fit logs a line and answers an empty array; a name never stored
// answers an empty array (or the default) without a line.
class PlayerPrefsSafeX {
 public:
  using ArrayType = PrefsArrayType;

  static bool SetBool(const std::string& name, bool value);
  static bool GetBool(const std::string& name, bool defaultValue = false);

  // Two integer preferences, name + "_lowBits" and name + "_highBits"; each half falls back alone.
  static void SetLong(const std::string& key, std::int64_t value);
  static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);

  static bool SetFloatArray(const std::string& key, const std::vector<float>& floatArray);
  static std::vector<float> GetFloatArray(const std::string& key);
  static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize);

  static bool SetIntArray(const std::string& key, const std::vector<std::int32_t>& intArray);
  static std::vector<std::int32_t> GetIntArray(const std::string& key);
  static std::vector<std::int32_t> GetIntArray(const std::string& key, std::int32_t defaultValue,
                                               int defaultSize);

  static bool SetDoubleArray(const std::string& key, const std::vector<double>& doubleArray);
  static std::vector<double> GetDoubleArray(const std::string& key);
  static std::vector<double> GetDoubleArray(const std::string& key, double defaultValue, int defaultSize);

  static bool SetVector2Array(const std::string& key, const std::vector<engine::Vec2>& vector2Array);
  static std::vector<engine::Vec2> GetVector2Array(const std::string& key);
  static std::vector<engine::Vec2> GetVector2Array(const std::string& key, engine::Vec2 defaultValue,
                                                   int defaultSize);

  static bool SetVector3Array(const std::string& key, const std::vector<engine::Vec3>& vector3Array);
  static std::vector<engine::Vec3> GetVector3Array(const std::string& key);
  static std::vector<engine::Vec3> GetVector3Array(const std::string& key, engine::Vec3 defaultValue,
                                                   int defaultSize);

  static bool SetQuaternionArray(const std::string& key,
                                 const std::vector<engine::Quaternion>& quaternionArray);
  static std::vector<engine::Quaternion> GetQuaternionArray(const std::string& key);
  static std::vector<engine::Quaternion> GetQuaternionArray(const std::string& key,
                                                            engine::Quaternion defaultValue, int defaultSize);

  static bool SetColorArray(const std::string& key, const std::vector<engine::Color>& colorArray);
  static std::vector<engine::Color> GetColorArray(const std::string& key);
  static std::vector<engine::Color> GetColorArray(const std::string& key, engine::Color defaultValue,
                                                  int defaultSize);

  static bool SetBoolArray(const std::string& key, const std::vector<bool>& boolArray);
  static std::vector<bool> GetBoolArray(const std::string& key);
  static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);

  // A missing entry (no value) is refused, as is a string longer than 255 UTF-16 code units.
  static bool SetStringArray(const std::string& key,
                             const std::vector<std::optional<std::string>>& stringArray);
  static bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray);
  static std::vector<std::string> GetStringArray(const std::string& key);
  static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue,
                                                 int defaultSize);

  // Single values are float arrays of their components.
  static bool SetVector2(const std::string& key, engine::Vec2 vector);
  static bool SetVector3(const std::string& key, engine::Vec3 vector);
  static bool SetQuaternion(const std::string& key, engine::Quaternion vector);
  static bool SetColor(const std::string& key, engine::Color color);
  static engine::Vec2 GetVector2(const std::string& key, engine::Vec2 defaultValue);
  static engine::Vec3 GetVector3(const std::string& key);
  static engine::Vec3 GetVector3(const std::string& key, engine::Vec3 defaultValue);
  static engine::Quaternion GetQuaternion(const std::string& key);
  static engine::Quaternion GetQuaternion(const std::string& key, engine::Quaternion defaultValue);
  static engine::Color GetColor(const std::string& key);
  static engine::Color GetColor(const std::string& key, engine::Color defaultValue);

  // Logs key + " is a " + type name + " array" for a stored array; nothing for a name never stored.
  static void ShowArrayType(const std::string& key);

 private:
  static engine::Vec2 GetVector2(const std::string& key);
  static void SplitLong(std::int64_t input, std::int32_t& lowBits, std::int32_t& highBits);

  template <class T>
  static bool SetValue(const std::string& key, const std::vector<T>& values);
  template <class T>
  static std::vector<T> GetValue(const std::string& key);
  template <class T>
  static std::vector<T> GetValueOr(const std::string& key, const T& defaultValue, int defaultSize);
  static bool SaveText(const std::string& key, const std::string& text);
  static void LogProblem(ArrayCodec::Problem problem, const std::string& key, const std::string& typeName);
};
