// The text of the save file: a compact JSON array of {"key","value"} records, written and read back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/Key.h"

namespace Core {

class SaveFileFormat {
 public:
  struct ReadResult {
    bool readable = false;     // the text is a JSON array; otherwise `problem` says what it is
    std::vector<Key> records;  // the array's records, in file order
    std::size_t skipped = 0;   // elements that were not objects with string "key" and "value"
    std::string problem;
  };

  // No whitespace, no trailing newline, "key" before "value"; an empty store is "[]". Bytes that are
  // not UTF-8 cannot travel in JSON and are written as U+FFFD rather than failing the save.
  static std::string Write(const std::vector<Key>& records);

  // Any JSON whitespace, members in any order and extra members are accepted; member names are
  // matched exactly. An element that is not a record is skipped and counted, the rest are kept.
  static ReadResult Read(std::string_view text);
};

}  // namespace Core
