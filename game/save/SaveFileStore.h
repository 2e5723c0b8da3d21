// Moves the whole store between memory and the save file, with the controller's log lines.
#pragma once

#include <string>

namespace Core {

// Which file a load takes, and whether a save may replace the file and its backup, follow from what
// the last load found at the path (kept per world):
//  - a whole main file (every element a record, at least one) is loaded, and may become the backup;
//  - otherwise a whole backup is preferred: over a main file that is missing, damaged, empty or that
//    had records skipped; one line says which and why;
//  - a main file that exists but cannot be read (no permission, a folder, a FIFO, too large), or whose
//    text is not a save with no whole backup beside it, is left as it is: no save replaces it while it
//    is there, since what it holds may be the player's progress;
//  - a store that holds changes no save has written is kept by a load, and the next save writes it.
class SaveFileStore {
 public:
  enum class LoadResult { Loaded, LoadedBackup, KeptUnsaved, Missing, Empty, Unreadable };

  static LoadResult Load(const std::string& path);
  // Whether the file at the path could not be read by the last load and is still there: no save
  // replaces it then.
  static bool KeepsUnreadableFile(const std::string& path);

  struct WriteResult {
    enum class Outcome { Written, Failed, KeptUnreadable };
    Outcome outcome = Outcome::Written;
    std::string error;  // why, unless written
    bool ok() const { return outcome == Outcome::Written; }
  };
  // Writes the store to the file. The previous file becomes the backup only when it was a whole save.
  static WriteResult Write(const std::string& path);
};

}  // namespace Core
