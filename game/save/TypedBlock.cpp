// A byte block of an array preference: a type byte, then components least significant byte first.
#include "game/save/TypedBlock.h"

#include <bit>

// A size of 0 throws std::out_of_range here, because even an empty block needs its type byte.
TypedBlock::TypedBlock(std::size_t size, std::uint8_t type) : bytes_(size, 0) {
  bytes_.at(0) = type;
}

// Shifting makes the order independent of the machine: Put(0x0102, 4) writes 02 01 00 00. Running
// past the block's end throws part-way.
void TypedBlock::Put(std::uint64_t bits, int width) {
  for (int k = 0; k < width; ++k) bytes_.at(idx_++) = static_cast<std::uint8_t>(bits >> (8 * k));
}

std::uint64_t TypedBlock::Take(int width) {
  std::uint64_t bits = 0;
  // Each byte is widened before the shift; as a plain int, shifts of 32 and more would be
  // undefined.
  for (int k = 0; k < width; ++k) bits |= static_cast<std::uint64_t>(bytes_.at(idx_++)) << (8 * k);
  return bits;
}

void TypedBlock::PutInt32(std::int32_t value) {
  Put(static_cast<std::uint32_t>(value), 4);
}
void TypedBlock::PutFloat(float value) {
  Put(std::bit_cast<std::uint32_t>(value), 4);
}
void TypedBlock::PutDouble(double value) {
  Put(std::bit_cast<std::uint64_t>(value), 8);
}

std::int32_t TypedBlock::TakeInt32() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Take(4)));
}
float TypedBlock::TakeFloat() {
  return std::bit_cast<float>(static_cast<std::uint32_t>(Take(4)));
}
double TypedBlock::TakeDouble() {
  return std::bit_cast<double>(Take(8));
}
