// Moves the whole store between memory and the save file, with the controller's log lines.
#pragma once

#include <string>
#include <vector>

#include "game/save/KnownPreferences.h"

namespace Core {

// Which file a load takes, and whether a save may replace the file and its backup, follow from what
// the last load found at the path (kept per world):
//  - a whole main file (every element a record, at least one, and every preference the game knows in it
//    reads back, guards included) is loaded, and may become the backup;
//  - otherwise a whole backup is preferred: over a main file that is missing, damaged, empty, that had
//    records skipped or a preference that reads as its default; one line says which and why;
//  - a main file that exists but cannot be read (no permission, a folder, a FIFO), or whose text is not a
//    save with no whole backup beside it, is left as it is: no save replaces it while it is there, since
//    what it holds may be the player's progress. A save reads it again first, as a read may fail for a
//    moment; and the player's Start over moves it aside (SetAside) so that saving goes on;
//  - a main file larger than any save the game writes is moved aside by the next save;
//  - a store that holds changes no save has written is kept by a load, and the next save writes it.
//    When the file could not be read, those changes go on top of what it holds once it can be.
class SaveFileStore {
 public:
  enum class LoadResult { Loaded, LoadedBackup, KeptUnsaved, Missing, Empty, Unreadable };

  static LoadResult Load(const std::string& path);
  // Whether the file at the path could not be read by the last load and is still there: no save
  // replaces it then.
  static bool KeepsUnreadableFile(const std::string& path);

  // The preferences whose records make a file whole (KnownPreferences::Game() until told the whole
  // list), in this world.
  static void KnowPreferences(std::vector<KnownPreference> known);

  struct WriteResult {
    enum class Outcome { Written, Failed, KeptUnreadable };
    Outcome outcome = Outcome::Written;
    std::string error;  // why, unless written
    bool ok() const { return outcome == Outcome::Written; }
  };
  // Writes the store to the file. The previous file becomes the backup only when it was a whole save.
  static WriteResult Write(const std::string& path);

  // Moves the file kept as unreadable beside itself, under a name with the date and time
  // ("data.json.unreadable-20270104-091500"), so that the next save writes afresh. Empty on success or
  // when nothing is kept; otherwise what failed.
  static std::string SetAside(const std::string& path);
  static constexpr const char* kAsideInfix = ".unreadable-";
};

}  // namespace Core
