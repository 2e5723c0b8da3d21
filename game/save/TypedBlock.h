// A byte block of an array preference: a type byte, then components least significant byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TypedBlock {
 public:
  // A block of `size` bytes to fill, its first byte set to `type`.
  TypedBlock(std::size_t size, std::uint8_t type);
  // A decoded block to read from.
  explicit TypedBlock(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // The cursor starts just past the type byte and moves on with every component.
  void PutInt32(std::int32_t value);
  void PutFloat(float value);
  void PutDouble(double value);
  std::int32_t TakeInt32();
  float TakeFloat();
  double TakeDouble();

  std::size_t Remaining() const { return bytes_.size() - idx_; }
  std::uint8_t operator[](std::size_t i) const { return bytes_[i]; }
  std::uint8_t& operator[](std::size_t i) { return bytes_[i]; }
  std::size_t size() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  void Put(std::uint64_t bits, int width);
  std::uint64_t Take(int width);

  std::vector<std::uint8_t> bytes_;
  std::size_t idx_ = 1;
};
