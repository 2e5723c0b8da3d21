// The stored text of array preferences: typed byte blocks in Base64, and the string array's header form.
#include "game/save/ArrayCodec.h"

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/save/Base64.h"
#include "game/save/TypedBlock.h"
#include "game/save/Utf16.h"

namespace {

// What each numeric element is in a block: its type byte, its components and how to move them.
template <class T>
struct Element;

// A number stored as one component through the block's own put and take.
template <class T, PrefsArrayType Type, int Width, void (TypedBlock::*Put)(T), T (TypedBlock::*Take)()>
struct Scalar {
  static constexpr PrefsArrayType type = Type;
  static constexpr int components = 1, width = Width;
  static void Write(TypedBlock& b, T v) { (b.*Put)(v); }
  static T Read(TypedBlock& b) { return (b.*Take)(); }
};

// The primary Element has no definition, so coding an element type without a specialization fails
// to compile.
template <>
struct Element<float>
    : Scalar<float, PrefsArrayType::Float, 4, &TypedBlock::PutFloat, &TypedBlock::TakeFloat> {};

template <>
struct Element<std::int32_t>
    : Scalar<std::int32_t, PrefsArrayType::Int32, 4, &TypedBlock::PutInt32, &TypedBlock::TakeInt32> {};

template <>
struct Element<double>
    : Scalar<double, PrefsArrayType::Double, 8, &TypedBlock::PutDouble, &TypedBlock::TakeDouble> {};

// A struct stored as its float members, one after another in the order given.
template <class T, PrefsArrayType Type, float T::*... Members>
struct FloatMembers {
  static constexpr PrefsArrayType type = Type;
  // Width is bytes per component, so a three-member struct takes 3 * 4 = 12 bytes per element.
  static constexpr int components = sizeof...(Members), width = 4;
  // A comma fold runs left to right, so the order of the Members arguments is the stored byte
  // order; reordering them would misread existing saves.
  static void Write(TypedBlock& b, const T& v) { (b.PutFloat(v.*Members), ...); }
  static T Read(TypedBlock& b) {
    T v;
    ((v.*Members = b.TakeFloat()), ...);
    return v;
  }
};

template <>
struct Element<engine::Vec2>
    : FloatMembers<engine::Vec2, PrefsArrayType::Vector2, &engine::Vec2::x, &engine::Vec2::y> {};

template <>
struct Element<engine::Vec3> : FloatMembers<engine::Vec3, PrefsArrayType::Vector3, &engine::Vec3::x,
                                            &engine::Vec3::y, &engine::Vec3::z> {};

template <>
struct Element<engine::Quaternion>
    : FloatMembers<engine::Quaternion, PrefsArrayType::Quaternion, &engine::Quaternion::x,
                   &engine::Quaternion::y, &engine::Quaternion::z, &engine::Quaternion::w> {};

template <>
struct Element<engine::Color> : FloatMembers<engine::Color, PrefsArrayType::Color, &engine::Color::r,
                                             &engine::Color::g, &engine::Color::b, &engine::Color::a> {};

constexpr std::uint8_t Byte(PrefsArrayType type) {
  return static_cast<std::uint8_t>(type);
}

// Corrupt when the block is missing or its size does not fit, WrongType when byte 0 names another type.
ArrayCodec::Problem BlockProblem(const std::optional<std::vector<std::uint8_t>>& bytes, bool sizeFits,
                                 PrefsArrayType type) {
  // Size is tested before the type byte is read, so sizeFits must be false for an empty block;
  // otherwise the index below would be out of range.
  if (!bytes || !sizeFits) return ArrayCodec::Problem::Corrupt;
  if ((*bytes)[0] != Byte(type)) return ArrayCodec::Problem::WrongType;
  return ArrayCodec::Problem::None;
}

}  // namespace

template <class T>
PrefsArrayType ArrayCodec::TypeOf() {
  return Element<T>::type;
}

template <class T>
std::string ArrayCodec::EncodeNumeric(const std::vector<T>& values) {
  using E = Element<T>;
  // One type byte, then the packed elements: two Vec3 values need 1 + 2 * 3 * 4 = 25 bytes. An
  // empty list still yields the one type byte, so it decodes as an empty list of the same type.
  TypedBlock block(1 + values.size() * E::components * E::width, Byte(E::type));
  for (const T& value : values) E::Write(block, value);
  return Base64::Encode(block.bytes());
}

template <class T>
ArrayCodec::Decoded<T> ArrayCodec::DecodeNumeric(std::string_view text) {
  using E = Element<T>;
  constexpr std::size_t elementSize = E::components * E::width;
  Decoded<T> result;
  std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(text);
  // The empty test comes first because size() - 1 would wrap around on zero. For Vec3, 25 bytes
  // fit (24 % 12 == 0) and 24 bytes do not (23 % 12 == 11).
  const bool sizeFits = bytes && !bytes->empty() && (bytes->size() - 1) % elementSize == 0;
  result.problem = BlockProblem(bytes, sizeFits, E::type);
  if (result.problem != Problem::None) return result;
  TypedBlock block(std::move(*bytes));
  // The size check left a whole number of elements after the type byte, so the loop ends exactly
  // at the end of the block.
  result.values.reserve(block.Remaining() / elementSize);
  while (block.Remaining() > 0) result.values.push_back(E::Read(block));
  return result;
}

// The template bodies are visible only in this source file, so each element type is instantiated
// here for other files to link against. A new type needs both an Element specialization and a line
// below.
#define NIGHTDESK_ARRAY_ELEMENT(T)                                                 \
  template PrefsArrayType ArrayCodec::TypeOf<T>();                                 \
  template std::string ArrayCodec::EncodeNumeric<T>(const std::vector<T>& values); \
  template ArrayCodec::Decoded<T> ArrayCodec::DecodeNumeric<T>(std::string_view text);
NIGHTDESK_ARRAY_ELEMENT(float)
NIGHTDESK_ARRAY_ELEMENT(std::int32_t)
NIGHTDESK_ARRAY_ELEMENT(double)
NIGHTDESK_ARRAY_ELEMENT(engine::Vec2)
NIGHTDESK_ARRAY_ELEMENT(engine::Vec3)
NIGHTDESK_ARRAY_ELEMENT(engine::Quaternion)
NIGHTDESK_ARRAY_ELEMENT(engine::Color)
#undef NIGHTDESK_ARRAY_ELEMENT

std::string ArrayCodec::EncodeBools(const std::vector<bool>& values) {
  // The 5 is the type byte plus a four-byte count, and the bits round up to whole bytes: 10
  // booleans take 5 + 2 = 7 bytes.
  TypedBlock block(5 + (values.size() + 7) / 8, Byte(PrefsArrayType::Bool));
  for (std::size_t j = 0; j < values.size(); ++j) {
    // The lowest bit comes first: value 9 lands in byte 6, bit 1. Writing by index leaves the put
    // position alone, so the count below still goes right after the type byte.
    if (values[j]) block[5 + j / 8] |= static_cast<std::uint8_t>(1u << (j % 8));
  }
  block.PutInt32(static_cast<std::int32_t>(values.size()));
  return Base64::Encode(block.bytes());
}

ArrayCodec::Decoded<bool> ArrayCodec::DecodeBools(std::string_view text) {
  Decoded<bool> result;
  std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(text);
  // Five bytes are the least that hold the type and the count read below.
  result.problem = BlockProblem(bytes, bytes && bytes->size() >= 5, PrefsArrayType::Bool);
  if (result.problem != Problem::None) return result;
  TypedBlock block(std::move(*bytes));
  const std::int32_t count = block.TakeInt32();
  // Checked before the allocation, so a damaged count cannot request a huge list.
  if (count < 0 || count > kMaxBoolCount) {
    result.problem = Problem::Corrupt;
    return result;
  }
  result.values.assign(static_cast<std::size_t>(count), false);
  // With a count of 20 and two packed bytes, 16 values are read and the last four keep the false
  // assigned above. Packed bits beyond the count are ignored.
  const std::size_t packed = 8 * (block.size() - 5);
  for (std::size_t j = 0; j < result.values.size() && j < packed; ++j) {
    result.values[j] = (block[5 + j / 8] >> (j % 8)) & 1;
  }
  return result;
}

ArrayCodec::Encoded ArrayCodec::EncodeStrings(const std::vector<std::optional<std::string>>& values) {
  Encoded result;
  TypedBlock header(values.size() + 1, Byte(PrefsArrayType::String));
  std::string joined;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!values[i]) {
      // Returning here, or on a string that is too long, leaves the text empty, so no partial
      // array is handed back.
      result.problem = Problem::NullEntry;
      return result;
    }
    const std::size_t length = Utf16::Length(*values[i]);
    // Each length has a single header byte, which cannot hold more than 255.
    if (length > kMaxStringLength) {
      result.problem = Problem::TooLong;
      return result;
    }
    header[1 + i] = static_cast<std::uint8_t>(length);
    joined += *values[i];
  }
  // The strings "ab" and "c" give header bytes 3, 2, 1 and the text "AwIB|abc".
  result.text = Base64::Encode(header.bytes()) + "|" + joined;
  return result;
}

ArrayCodec::Decoded<std::string> ArrayCodec::DecodeStrings(std::string_view text) {
  Decoded<std::string> result;
  // Lengths count UTF-16 code units. The header before the "|" is Base64, so plain ASCII, and the
  // separator has the same position in bytes and in code units.
  const std::size_t bar = text.find('|');
  std::optional<std::vector<std::uint8_t>> header;
  // Even an empty array has a type byte, which takes four Base64 characters. The first bar is the
  // separator because Base64 has none, so the strings themselves may contain bars. Without a
  // usable bar the header stays unset and counts as corrupt.
  if (bar != std::string_view::npos && bar >= 4) header = Base64::Decode(text.substr(0, bar));
  result.problem = BlockProblem(header, header && !header->empty(), PrefsArrayType::String);
  if (result.problem != Problem::None) return result;
  // The whole text is converted, not just the part after the bar, so that bar + 1 is a valid start
  // in code units.
  const std::u16string units = Utf16::FromUtf8(text);
  std::size_t start = bar + 1;
  for (std::size_t i = 1; i < header->size(); ++i) {
    const std::size_t length = (*header)[i];
    // A string running past the end rejects the whole array, including those already read:
    // "AwIB|ab" has nothing left for its second string. Text left over after the last string is
    // ignored.
    if (start + length > units.size()) {
      result.values.clear();
      result.problem = Problem::Corrupt;
      return result;
    }
    result.values.push_back(Utf16::ToUtf8(std::u16string_view(units).substr(start, length)));
    start += length;
  }
  return result;
}

std::optional<std::uint8_t> ArrayCodec::TypeByte(std::string_view text, Problem& problem) {
  problem = Problem::None;
  // With no bar, find gives npos and substr keeps the whole text, so numeric and boolean blocks
  // take the same path as string headers.
  std::optional<std::vector<std::uint8_t>> bytes = Base64::Decode(text.substr(0, text.find('|')));
  if (!bytes) {
    problem = Problem::Corrupt;
    return std::nullopt;
  }
  if (bytes->empty()) return std::nullopt;
  return (*bytes)[0];
}

std::string ArrayCodec::TypeName(std::uint8_t type) {
  // Indexed by the type byte, so the order must match the PrefsArrayType values.
  static constexpr const char* kNames[] = {"Float",   "Int32",      "Bool",  "String", "Vector2",
                                           "Vector3", "Quaternion", "Color", "Double"};
  if (type < std::size(kNames)) return kNames[type];
  return std::to_string(type);
}
