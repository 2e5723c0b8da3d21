// Moves the whole store between memory and the save file, with the controller's log lines.
#include "game/save/SaveFileStore.h"

#include <sys/stat.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/services/WallClock.h"
#include "game/save/JsonSafe.h"
#include "game/save/PreferenceReading.h"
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
  bool whole = false;     // the file there is a whole save, so it may become the backup
  bool keep = false;      // the file there could not be read, so no save may replace it
  bool tooLarge = false;  // the file there is larger than any save, so the next save moves it aside
  std::string why;        // when kept: what reading it said
};

FileState& State() {
  return engine::WorldLocal<FileState>();
}

struct KnownList {
  std::vector<KnownPreference> list = KnownPreferences::Game();
};

// What a file holds, as far as a load is concerned.
struct Found {
  enum class Kind { Whole, Partial, Edited, NoRecords, Missing, Blank, Unreadable, TooLarge, NotASave };
  Kind kind = Kind::Missing;
  std::vector<Key> records;
  std::size_t skipped = 0;
  std::string problem;  // Unreadable, TooLarge and NotASave: why; Edited: the preferences' names
};

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The names of the known preferences that these records hold and that read as their default (a guard
// that does not agree), comma-separated. The records are looked at through the store, which Load sets
// right afterwards.
std::string Edited(const std::vector<Key>& records) {
  JsonSafe::Item::Replace(records);
  std::string names;
  for (const KnownPreference& known : engine::WorldLocal<KnownList>().list) {
    if (PreferenceReading::Of(known.name, known.type).state == PreferenceReading::State::Edited)
      names += (names.empty() ? "" : ", ") + known.name;
  }
  return names;
}

// Whether Examine looked at this file's preferences through the store, which holds its records after.
bool LookedAt(const Found& file) {
  return file.kind == Found::Kind::Whole || file.kind == Found::Kind::Edited;
}

Found Examine(const std::string& path) {
  const SaveFile::ReadResult file = SaveFile::Read(path);
  Found found;
  if (file.status == SaveFile::ReadStatus::Missing) return found;
  if (file.status == SaveFile::ReadStatus::Unreadable) {
    found.kind = file.tooLarge ? Found::Kind::TooLarge : Found::Kind::Unreadable;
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
  if (found.kind == Found::Kind::Whole) {
    found.problem = Edited(found.records);
    if (!found.problem.empty()) found.kind = Found::Kind::Edited;
  }
  return found;
}

// "1 entry that is not a key/value record", "2 entries that are not key/value records".
std::string NotRecords(std::size_t n) {
  return n == 1 ? "1 entry that is not a key/value record"
                : std::to_string(n) + " entries that are not key/value records";
}

std::string EditedText(const Found& file) {
  return "holds preferences that read as their default (" + file.problem + ")";
}

// How a main file that was not loaded is described in the line that says the backup was.
std::string Why(const Found& main) {
  switch (main.kind) {
    case Found::Kind::Missing:
      return "is missing";
    case Found::Kind::Blank:
      return "is empty";
    case Found::Kind::Unreadable:
    case Found::Kind::TooLarge:
      return "cannot be read (" + main.problem + ")";
    case Found::Kind::NotASave:
      return "is not a save file (" + main.problem + ")";
    case Found::Kind::NoRecords:
      return "holds no records";
    case Found::Kind::Partial:
      return "had " + NotRecords(main.skipped);
    case Found::Kind::Edited:
      return EditedText(main);
    case Found::Kind::Whole:
      break;
  }
  return "was not loaded";
}

// Anything at all at the path, a dangling link included.
bool Present(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// What the main file itself gives, when no whole backup could take its place: the file to take, or
// none when the store keeps its records.
const Found* LoadMain(const Found& main, const std::string& path, SaveFileStore::LoadResult& result) {
  using Kind = Found::Kind;
  using Result = SaveFileStore::LoadResult;
  switch (main.kind) {
    case Kind::Partial:
      SaveLog::Info(kLoadError + "Skipped " + NotRecords(main.skipped) + " in " + path);
      [[fallthrough]];
    case Kind::NoRecords:
    case Kind::Whole:
      result = Result::Loaded;
      return &main;
    case Kind::Edited:
      SaveLog::Info(kLoadError + path + " " + EditedText(main) + ", and no whole backup is beside it");
      result = Result::Loaded;
      return &main;
    case Kind::Missing:
      // A first start: nothing is wrong. The line names no folder, so that runs in folders of their own
      // log alike.
      SaveLog::Info(kLoadNote + "No save file yet; the first save writes it");
      result = Result::Missing;
      return nullptr;
    case Kind::Blank:
      SaveLog::Info(kLoadError + "Not a save file, the file is empty: " + path);
      result = Result::Empty;
      return nullptr;
    case Kind::TooLarge:
      SaveLog::Info(kLoadError + "Cannot read " + path + ": " + main.problem +
                    "; no save is that large, so the next save moves it aside");
      result = Result::Unreadable;
      return nullptr;
    case Kind::Unreadable:
      SaveLog::Info(kLoadError + "Cannot read " + path + ": " + main.problem);
      break;
    case Kind::NotASave:
      SaveLog::Info(kLoadError + "Not a save file, " + main.problem + ": " + path);
      break;
  }
  SaveLog::Info(kLoadError + "No readable save; the store keeps its records, and " + path +
                " is left as it is: no save replaces it while it cannot be read");
  result = Result::Unreadable;
  return nullptr;
}

// "20270104-091500", the local time a file is moved aside at.
std::string Stamp() {
  const engine::DateTime now = engine::World::Current().wallClock().NowLocal();
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                     now.Minute(), now.Second());
}

// Moves the file at the path beside itself under a dated name no file has yet.
std::string MoveAside(const std::string& path) {
  const std::string dated = path + SaveFileStore::kAsideInfix + Stamp();
  std::string aside = dated;
  for (int n = 2; Present(aside); ++n) aside = dated + "-" + std::to_string(n);
  std::string error = SaveFile::MoveAside(path, aside);
  if (error.empty()) SaveLog::Info(kLoadNote + path + " was moved aside as " + aside + "; saving goes on");
  return error;
}

}  // namespace

void SaveFileStore::KnowPreferences(std::vector<KnownPreference> known) {
  engine::WorldLocal<KnownList>().list = std::move(known);
}

SaveFileStore::LoadResult SaveFileStore::Load(const std::string& path) {
  FileState& state = State();
  // While a file that could not be read is kept, the store was never loaded from it: it is read again
  // whatever the store holds, and taken over once it can be read, with the store's changes on top.
  const bool keeping = state.path == path && state.keep;
  const bool unsaved = JsonSafe::Item::HasUnsavedChanges();
  if (!keeping && unsaved) {
    SaveLog::Info(kLoadNote + "The store holds changes not yet written to " + path +
                  "; it is kept, and the next save writes it");
    return LoadResult::KeptUnsaved;
  }
  std::vector<Key> store = JsonSafe::Item::Saving_Str();
  Found main = Examine(path);
  if (main.kind != Found::Kind::Missing) SaveLog::Info("Laod Json");
  state.path = path;
  state.whole = main.kind == Found::Kind::Whole;
  state.tooLarge = main.kind == Found::Kind::TooLarge;
  state.keep = false;
  LoadResult result = LoadResult::Loaded;
  const Found* taken = &main;
  const Found* inStore = LookedAt(main) ? &main : nullptr;
  Found backup;
  if (!state.whole) {
    const std::string backupPath = SaveFile::BackupPath(path);
    backup = Examine(backupPath);
    if (LookedAt(backup)) inStore = &backup;
    // Text that is not a save may be the player's progress damaged by hand; with a whole backup beside
    // it, the backup is the progress. What cannot be read at all is unknown, and always kept.
    state.keep = main.kind == Found::Kind::Unreadable ||
                 (main.kind == Found::Kind::NotASave && backup.kind != Found::Kind::Whole);
    state.why = main.problem;
    if (backup.kind == Found::Kind::Whole) {
      SaveLog::Info(kLoadNote + "Loaded the previous save from " + backupPath + ": " + path + " " +
                    Why(main));
      result = LoadResult::LoadedBackup;
      taken = &backup;
    } else {
      taken = LoadMain(main, path, result);
    }
  }
  if (!taken) {
    JsonSafe::Item::Restore(std::move(store), unsaved);
    return result;
  }
  if (taken != inStore) JsonSafe::Item::Replace(taken->records);
  if (unsaved) {
    SaveLog::Info(kLoadNote + "The changes made while " + path +
                  " could not be read are kept on top of what it holds; the next save writes them");
    for (const Key& record : store) JsonSafe::Safe(record.key, record.value);
  }
  return result;
}

bool SaveFileStore::KeepsUnreadableFile(const std::string& path) {
  const FileState& state = State();
  return state.path == path && state.keep && Present(path);
}

SaveFileStore::WriteResult SaveFileStore::Write(const std::string& path) {
  FileState& state = State();
  // A read fails for a moment too (a disk busy, an I/O error once): the file is read again before a
  // save refuses to replace it.
  if (KeepsUnreadableFile(path)) Load(path);
  if (KeepsUnreadableFile(path)) {
    return {WriteResult::Outcome::KeptUnreadable,
            path + " cannot be read (" + state.why + "), so it is left as it is and nothing is saved"};
  }
  const bool known = state.path == path;
  if (known && state.tooLarge && Present(path)) {
    if (std::string error = MoveAside(path); !error.empty()) return {WriteResult::Outcome::Failed, error};
    state.tooLarge = false;
  }
  const SaveFile::Backup backup =
      known && state.whole ? SaveFile::Backup::KeepCurrent : SaveFile::Backup::LeaveAsItIs;
  std::string error = SaveFile::Replace(path, SaveFileFormat::Write(JsonSafe::Item::Saving_Str()), backup);
  if (!error.empty()) return {WriteResult::Outcome::Failed, std::move(error)};
  JsonSafe::Item::MarkSaved();
  state = {path, true, false, false, {}};
  return {};
}

std::string SaveFileStore::SetAside(const std::string& path) {
  FileState& state = State();
  if (!KeepsUnreadableFile(path)) return {};
  std::string error = MoveAside(path);
  if (error.empty()) state.keep = false;
  return error;
}

}  // namespace Core
