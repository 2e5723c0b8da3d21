// Moves the whole store between memory and the save file, with the controller's log lines.
#pragma once

#include <string>

namespace Core {

class SaveFileStore {
 public:
  enum class LoadResult { Loaded, LoadedBackup, Missing, Unreadable };

  // Replaces the store with the file's records. A missing file changes nothing; an unreadable one
  // falls back to the backup beside it, and changes nothing if that fails too.
  static LoadResult Load(const std::string& path);
  // Writes the store to the file, keeping the previous file as the backup. Empty on success,
  // otherwise what failed; the previous file is then left whole.
  static std::string Write(const std::string& path);
};

}  // namespace Core
