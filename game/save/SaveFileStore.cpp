// Moves the whole store between memory and the save file, with the controller's log lines.
#include "game/save/SaveFileStore.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "engine/core/WorldLocal.h"
#include "game/save/JsonSafe.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveFileFormat.h"
#include "game/save/SaveLog.h"

namespace Core {
namespace {

const std::string kLoadError =
    "{GameLog} => {JSONController} - (<color=red>Error</color>) - LoadFromFile -> ";
const std::string kLoadNote = "{GameLog} => {JSONController} - LoadFromFile -> ";

// What the last load found at `path`, for the saves that follow it.
struct FileState {
  std::string path;
  bool whole = false;  // the file there is a whole save, so it may become the backup
  bool keep = false;   // the file there could not be read, so no save may replace it
  std::string why;     // when kept: what reading it said
};

FileState& State() {
  return engine::WorldLocal<FileState>();
}

// What a file holds, as far as a load is concerned.
struct Found {
  enum class Kind { Whole, Partial, NoRecords, Missing, Blank, Unreadable, NotASave };
  Kind kind = Kind::Missing;
  std::vector<Key> records;
  std::size_t skipped = 0;
  std::string problem;  // Unreadable and NotASave: why
};

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

Found Examine(const std::string& path) {
  const SaveFile::ReadResult file = SaveFile::Read(path);
  Found found;
  if (file.status == SaveFile::ReadStatus::Missing) return found;
  if (file.status == SaveFile::ReadStatus::Unreadable) {
    found.kind = Found::Kind::Unreadable;
    found.problem = file.error;
    return found;
  }
  SaveFileFormat::ReadResult read = SaveFileFormat::Read(file.text);
  if (!read.readable) {
    found.kind = IsBlank(file.text) ? Found::Kind::Blank : Found::Kind::NotASave;
    found.problem = read.problem;
    return found;
  }
  found.kind = read.skipped > 0       ? Found::Kind::Partial
               : read.records.empty() ? Found::Kind::NoRecords
                                      : Found::Kind::Whole;
  found.records = std::move(read.records);
  found.skipped = read.skipped;
  return found;
}

// "1 entry that is not a key/value record", "2 entries that are not key/value records".
std::string NotRecords(std::size_t n) {
  return n == 1 ? "1 entry that is not a key/value record"
                : std::to_string(n) + " entries that are not key/value records";
}

// How a main file that was not loaded is described in the line that says the backup was.
std::string Why(const Found& main) {
  switch (main.kind) {
    case Found::Kind::Missing:
      return "is missing";
    case Found::Kind::Blank:
      return "is empty";
    case Found::Kind::Unreadable:
      return "cannot be read (" + main.problem + ")";
    case Found::Kind::NotASave:
      return "is not a save file (" + main.problem + ")";
    case Found::Kind::NoRecords:
      return "holds no records";
    case Found::Kind::Partial:
      return "had " + NotRecords(main.skipped);
    case Found::Kind::Whole:
      break;
  }
  return "was not loaded";
}

void Take(Found& file) {
  JsonSafe::Item::Replace(std::move(file.records));
}

// Anything at all at the path, a dangling link included.
bool Present(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// The main file itself, when no whole backup could take its place.
SaveFileStore::LoadResult LoadMain(Found& main, const std::string& path) {
  using Kind = Found::Kind;
  switch (main.kind) {
    case Kind::Partial:
      SaveLog::Info(kLoadError + "Skipped " + NotRecords(main.skipped) + " in " + path);
      [[fallthrough]];
    case Kind::NoRecords:
    case Kind::Whole:
      Take(main);
      return SaveFileStore::LoadResult::Loaded;
    case Kind::Missing:
      SaveLog::Info(kLoadError + "File not found!");
      return SaveFileStore::LoadResult::Missing;
    case Kind::Blank:
      SaveLog::Info(kLoadError + "Not a save file, the file is empty: " + path);
      return SaveFileStore::LoadResult::Empty;
    case Kind::Unreadable:
      SaveLog::Info(kLoadError + "Cannot read " + path + ": " + main.problem);
      break;
    case Kind::NotASave:
      SaveLog::Info(kLoadError + "Not a save file, " + main.problem + ": " + path);
      break;
  }
  SaveLog::Info(kLoadError + "No readable save; the store keeps its records, and " + path +
                " is left as it is: no save replaces it while it cannot be read");
  return SaveFileStore::LoadResult::Unreadable;
}

}  // namespace

SaveFileStore::LoadResult SaveFileStore::Load(const std::string& path) {
  FileState& state = State();
  // While a file that could not be read is kept, the store was never loaded from it: it is read again
  // whatever the store holds, and taken over once it can be read.
  const bool keeping = state.path == path && state.keep;
  if (!keeping && JsonSafe::Item::HasUnsavedChanges()) {
    SaveLog::Info(kLoadNote + "The store holds changes not yet written to " + path +
                  "; it is kept, and the next save writes it");
    return LoadResult::KeptUnsaved;
  }
  Found main = Examine(path);
  if (main.kind != Found::Kind::Missing) SaveLog::Info("Laod Json");
  state.path = path;
  state.whole = main.kind == Found::Kind::Whole;
  state.keep = false;
  if (state.whole) {
    Take(main);
    return LoadResult::Loaded;
  }
  const std::string backupPath = SaveFile::BackupPath(path);
  Found backup = Examine(backupPath);
  // Text that is not a save may be the player's progress damaged by hand; with a whole backup beside
  // it, the backup is the progress. What cannot be read at all is unknown, and always kept.
  state.keep = main.kind == Found::Kind::Unreadable ||
               (main.kind == Found::Kind::NotASave && backup.kind != Found::Kind::Whole);
  state.why = main.problem;
  if (backup.kind != Found::Kind::Whole) return LoadMain(main, path);
  SaveLog::Info(kLoadNote + "Loaded the previous save from " + backupPath + ": " + path + " " + Why(main));
  Take(backup);
  return LoadResult::LoadedBackup;
}

bool SaveFileStore::KeepsUnreadableFile(const std::string& path) {
  const FileState& state = State();
  return state.path == path && state.keep && Present(path);
}

SaveFileStore::WriteResult SaveFileStore::Write(const std::string& path) {
  FileState& state = State();
  if (KeepsUnreadableFile(path)) {
    return {WriteResult::Outcome::KeptUnreadable,
            path + " cannot be read (" + state.why + "), so it is left as it is and nothing is saved"};
  }
  const bool known = state.path == path;
  const SaveFile::Backup backup =
      known && state.whole ? SaveFile::Backup::KeepCurrent : SaveFile::Backup::LeaveAsItIs;
  std::string error = SaveFile::Replace(path, SaveFileFormat::Write(JsonSafe::Item::Saving_Str()), backup);
  if (!error.empty()) return {WriteResult::Outcome::Failed, std::move(error)};
  JsonSafe::Item::MarkSaved();
  state = {path, true, false, {}};
  return {};
}

}  // namespace Core
