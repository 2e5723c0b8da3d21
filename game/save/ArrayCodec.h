// The stored text of array preferences: typed byte blocks in Base64, and the string array's header form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Byte 0 of every block.
enum class PrefsArrayType : std::uint8_t {
  Float = 0,
  Int32 = 1,
  Bool = 2,
  String = 3,
  Vector2 = 4,
  Vector3 = 5,
  Quaternion = 6,
  Color = 7,
  Double = 8,
};

class ArrayCodec {
 public:
  enum class Problem { None, Corrupt, WrongType, NullEntry, TooLong };

  template <class T>
  struct Decoded {
    std::vector<T> values;
    Problem problem = Problem::None;
  };
  struct Encoded {
    std::string text;
    Problem problem = Problem::None;
  };

  // Numeric elements: float, std::int32_t, double, engine::Vec2, engine::Vec3, engine::Quaternion,
  // engine::Color. A block whose length does not fit its element is corrupt before its type is looked at.
  template <class T>
  static std::string EncodeNumeric(const std::vector<T>& values);
  template <class T>
  static Decoded<T> DecodeNumeric(std::string_view text);
  template <class T>
  static PrefsArrayType TypeOf();

  // A count, then the booleans packed eight to a byte. A count beyond the packed bits pads with false;
  // a negative count, or one past kMaxBoolCount, is corrupt.
  static std::string EncodeBools(const std::vector<bool>& values);
  static Decoded<bool> DecodeBools(std::string_view text);
  static constexpr std::int32_t kMaxBoolCount = 1 << 24;

  // Base64 of a header of lengths in UTF-16 code units, "|", then the strings joined.
  static Encoded EncodeStrings(const std::vector<std::optional<std::string>>& values);
  static Decoded<std::string> DecodeStrings(std::string_view text);
  static constexpr std::size_t kMaxStringLength = 255;

  // The type byte of any stored array text (for a string array, of the header before the "|").
  // No value and problem None for text that holds no bytes; Corrupt for text that is not Base64.
  static std::optional<std::uint8_t> TypeByte(std::string_view text, Problem& problem);
  // The member name of a type byte, or its decimal value when no member has it.
  static std::string TypeName(std::uint8_t type);
};
