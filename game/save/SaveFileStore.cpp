// Moves the whole store between memory and the save file, with the controller's log lines.
#include "game/save/SaveFileStore.h"

#include "game/save/JsonSafe.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveFileFormat.h"
#include "game/save/SaveLog.h"

namespace Core {
namespace {

const std::string kLoadError =
    "{GameLog} => {JSONController} - (<color=red>Error</color>) - LoadFromFile -> ";
const std::string kLoadNote = "{GameLog} => {JSONController} - LoadFromFile -> ";

// Replaces the store with the records of the file read from `path`; false (with a line) when it cannot.
bool LoadRecords(const SaveFile::ReadResult& file, const std::string& path) {
  if (file.status != SaveFile::ReadStatus::Ok) {
    SaveLog::Info(kLoadError + "Cannot read " + path + ": " + file.error);
    return false;
  }
  SaveFileFormat::ReadResult read = SaveFileFormat::Read(file.text);
  if (!read.readable) {
    SaveLog::Info(kLoadError + "Not a save file, " + read.problem + ": " + path);
    return false;
  }
  if (read.skipped > 0) {
    SaveLog::Info(kLoadError + "Skipped " + std::to_string(read.skipped) +
                  " entries that are not key/value records in " + path);
  }
  JsonSafe::Item::Replace(std::move(read.records));
  return true;
}

}  // namespace

SaveFileStore::LoadResult SaveFileStore::Load(const std::string& path) {
  const SaveFile::ReadResult file = SaveFile::Read(path);
  if (file.status == SaveFile::ReadStatus::Missing) {
    SaveLog::Info(kLoadError + "File not found!");
    return LoadResult::Missing;
  }
  SaveLog::Info("Laod Json");
  if (LoadRecords(file, path)) return LoadResult::Loaded;
  // A save damaged after it was written (or edited by hand): the previous save is the best we have.
  const std::string backup = SaveFile::BackupPath(path);
  if (LoadRecords(SaveFile::Read(backup), backup)) {
    SaveLog::Info(kLoadNote + "Loaded the previous save from " + backup);
    return LoadResult::LoadedBackup;
  }
  SaveLog::Info(kLoadError + "No readable save; the store keeps its records");
  return LoadResult::Unreadable;
}

std::string SaveFileStore::Write(const std::string& path) {
  std::string error = SaveFile::Replace(path, SaveFileFormat::Write(JsonSafe::Item::Saving_Str()));
  if (error.empty()) JsonSafe::Item::MarkSaved();
  return error;
}

}  // namespace Core
