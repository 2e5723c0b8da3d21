// The save file on disk: whole-file reads, and replacement through a flushed temporary file and a rename.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/TextFile.h"

namespace Core {

// A save writes "<path>.tmp", flushes it, keeps the current file as "<path>.bak", renames the
// temporary file over the path and flushes the folder. A crash or a full disk at any moment leaves
// the path holding either the previous or the new complete file, and the backup, once there, is only
// ever replaced by a rename: it is whole at every moment too.
class SaveFile {
 public:
  using ReadStatus = engine::TextFile::Status;
  using ReadResult = engine::TextFile::Result;

  // Regular files only, up to engine::TextFile::kMaxBytes.
  static ReadResult Read(const std::string& path);

  // Whether the file now at the path becomes the backup: only a file known to be a whole save does,
  // so that a damaged save never takes the place of the whole one kept before it.
  enum class Backup { KeepCurrent, LeaveAsItIs };
  // Whether the new file and the folder are flushed to disk before the replacement counts as done: a
  // player's progress always is; a file rewritten at every tap (a replay) need not wait for the disk,
  // and is still never found half written.
  enum class Flush { ToDisk, No };
  // Empty on success, otherwise what failed ("write /x/data.json.tmp: No space left on device").
  static std::string Replace(const std::string& path, std::string_view text,
                             Backup backup = Backup::KeepCurrent, Flush flush = Flush::ToDisk);

  // Renames the file at `path` to `to`, a name beside it no file has, and flushes the folder: how a save
  // file that cannot be read is kept while saving goes on. Empty on success, otherwise what failed.
  static std::string MoveAside(const std::string& path, const std::string& to);

  static std::string BackupPath(const std::string& path) { return path + ".bak"; }
  static std::string TempPath(const std::string& path) { return path + ".tmp"; }

  // Benchmarks measure the work of a save without the disk's flush time; saves always flush otherwise.
  static void SetFlushToDisk(bool flush);

  // Test seam: every call the layer makes to the file system while replacing (open, write, fsync,
  // close, unlink, link, rename) is counted from 1 on this thread; a planned fault makes the call with
  // that number fail with `error`, or, when `error` is 0 and the call is a write, write only half.
  // A load's reads of a save file (Read) are counted apart, from 1: a planned read fault makes that read
  // fail with `error`, as a disk does for a moment (EIO) while every other read succeeds.
  struct Fault {
    int call = 0;
    int error = 0;
  };
  class FaultInjection {
   public:
    explicit FaultInjection(std::vector<Fault> faults = {}, std::vector<Fault> readFaults = {});
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;
    int Calls() const;  // calls made since the injection began
  };
};

}  // namespace Core
