// Fuzzes the save file reader: any bytes in data.json must read as records or be refused, never crash,
// and whatever was read must survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/save/SaveFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Core::SaveFileFormat::ReadResult read = Core::SaveFileFormat::Read(text);
  if (!read.readable) return 0;
  const std::string written = Core::SaveFileFormat::Write(read.records);
  Core::SaveFileFormat::ReadResult again = Core::SaveFileFormat::Read(written);
  if (!again.readable || again.records != read.records || again.skipped != 0) __builtin_trap();
  if (Core::SaveFileFormat::Write(again.records) != written) __builtin_trap();
  return 0;
}
