// The save file on disk: whole-file reads, and replacement through a flushed temporary file and a rename.
#include "game/save/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace Core {
namespace {

struct SeamState {
  bool active = false;
  std::vector<SaveFile::Fault> faults;
  int calls = 0;
  std::vector<SaveFile::Fault> readFaults;
  int reads = 0;
  bool flushToDisk = true;
};

SeamState& Seam() {
  thread_local SeamState state;
  return state;
}

// The planned fault of the next call counted by `count` among `faults`, if any.
std::optional<SaveFile::Fault> Next(int& count, const std::vector<SaveFile::Fault>& faults) {
  if (!Seam().active) return std::nullopt;
  ++count;
  for (const SaveFile::Fault& fault : faults) {
    if (fault.call == count) return fault;
  }
  return std::nullopt;
}

std::optional<SaveFile::Fault> NextCall() {
  return Next(Seam().calls, Seam().faults);
}

int Fail(int error) {
  errno = error;
  return -1;
}

// The file system calls of a save, each going through the seam.
int CallOpen(const char* path, int flags) {
  if (auto fault = NextCall(); fault && fault->error != 0) return Fail(fault->error);
  return ::open(path, flags | O_CLOEXEC, 0644);
}

ssize_t CallWrite(int fd, const char* data, std::size_t size) {
  if (auto fault = NextCall()) {
    if (fault->error != 0) return Fail(fault->error);
    if (size > 1) size /= 2;
  }
  return ::write(fd, data, size);
}

int CallFsync(int fd) {
  if (auto fault = NextCall(); fault && fault->error != 0) return Fail(fault->error);
  return ::fsync(fd);
}

int CallClose(int fd) {
  auto fault = NextCall();
  int rc = ::close(fd);  // the descriptor is gone either way, as with a real failing close
  if (fault && fault->error != 0) return Fail(fault->error);
  return rc;
}

int CallUnlink(const char* path) {
  if (auto fault = NextCall(); fault && fault->error != 0) return Fail(fault->error);
  return ::unlink(path);
}

int CallLink(const char* from, const char* to) {
  if (auto fault = NextCall(); fault && fault->error != 0) return Fail(fault->error);
  return ::link(from, to);
}

int CallRename(const char* from, const char* to) {
  if (auto fault = NextCall(); fault && fault->error != 0) return Fail(fault->error);
  return ::rename(from, to);
}

std::string Failure(std::string_view what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::string WriteAll(int fd, std::string_view text, const std::string& path) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = CallWrite(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failure("write", path);
    if (n == 0) {
      errno = EIO;
      return Failure("write", path);
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

// Writes a complete file at `path`, flushed when `flush`; on failure nothing is left there. Something
// else left at the temporary path (a FIFO, a link) makes the open fail rather than wait or write
// elsewhere.
std::string WriteFlushed(const std::string& path, std::string_view text, bool flush = true) {
  int fd = CallOpen(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return Failure("open", path);
  std::string error = WriteAll(fd, text, path);
  if (error.empty() && flush && Seam().flushToDisk && CallFsync(fd) != 0) error = Failure("fsync", path);
  if (CallClose(fd) != 0 && error.empty()) error = Failure("close", path);
  if (!error.empty()) ::unlink(path.c_str());
  return error;
}

// Filesystems without hard links get the backup as a copy, written the same safe way. Its read is part of
// the replacement, not a load's read of the file, which the seam counts alone.
std::string CopyBackup(const std::string& path, const std::string& backup) {
  SaveFile::ReadResult old = engine::TextFile::Read(path);
  if (old.status != SaveFile::ReadStatus::Ok) return old.error;
  const std::string temp = SaveFile::TempPath(backup);
  std::string error = WriteFlushed(temp, old.text);
  if (!error.empty()) return error;
  if (CallRename(temp.c_str(), backup.c_str()) != 0) {
    error = Failure("rename", temp);
    ::unlink(temp.c_str());
  }
  return error;
}

bool LinksUnsupported(int error) {
  return error == EPERM || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK;
}

// The current file becomes the backup; the current file itself stays in place throughout. The new
// backup is made beside the old one and renamed over it, so the old one goes only once it has a whole
// replacement.
std::string KeepBackup(const std::string& path) {
  if (!Exists(path)) return {};
  const std::string backup = SaveFile::BackupPath(path);
  const std::string temp = SaveFile::TempPath(backup);
  if (CallUnlink(temp.c_str()) != 0 && errno != ENOENT) return Failure("unlink", temp);
  if (CallLink(path.c_str(), temp.c_str()) != 0) {
    if (errno == ENOENT) return {};
    if (LinksUnsupported(errno)) return CopyBackup(path, backup);
    return Failure("link", temp);
  }
  if (CallRename(temp.c_str(), backup.c_str()) != 0) {
    std::string error = Failure("rename", temp);
    ::unlink(temp.c_str());
    return error;
  }
  return {};
}

std::string FlushFolder(const std::string& folder) {
  int fd = CallOpen(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return Failure("open", folder);
  std::string error;
  if (CallFsync(fd) != 0) error = Failure("fsync", folder);
  if (CallClose(fd) != 0 && error.empty()) error = Failure("close", folder);
  return error;
}

}  // namespace

SaveFile::ReadResult SaveFile::Read(const std::string& path) {
  if (auto fault = Next(Seam().reads, Seam().readFaults); fault && fault->error != 0) {
    ReadResult result;
    result.status = ReadStatus::Unreadable;
    result.reason = std::strerror(fault->error);
    result.error = "read " + path + ": " + result.reason;
    return result;
  }
  return engine::TextFile::Read(path);
}

std::string SaveFile::Replace(const std::string& path, std::string_view text, Backup backup, Flush flush) {
  const std::string temp = TempPath(path);
  const bool toDisk = flush == Flush::ToDisk;
  std::string error = WriteFlushed(temp, text, toDisk);
  if (error.empty() && backup == Backup::KeepCurrent) error = KeepBackup(path);
  if (error.empty() && CallRename(temp.c_str(), path.c_str()) != 0) error = Failure("rename", temp);
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return error;
  }
  return toDisk && Seam().flushToDisk ? FlushFolder(FolderOf(path)) : std::string();
}

std::string SaveFile::MoveAside(const std::string& path, const std::string& to) {
  if (CallRename(path.c_str(), to.c_str()) != 0) return Failure("rename", path);
  return Seam().flushToDisk ? FlushFolder(FolderOf(path)) : std::string();
}

void SaveFile::SetFlushToDisk(bool flush) {
  Seam().flushToDisk = flush;
}

SaveFile::FaultInjection::FaultInjection(std::vector<Fault> faults, std::vector<Fault> readFaults) {
  SeamState& seam = Seam();
  seam.active = true;
  seam.faults = std::move(faults);
  seam.calls = 0;
  seam.readFaults = std::move(readFaults);
  seam.reads = 0;
}

SaveFile::FaultInjection::~FaultInjection() {
  SeamState& seam = Seam();
  seam.active = false;
  seam.faults.clear();
  seam.readFaults.clear();
}

int SaveFile::FaultInjection::Calls() const {
  return Seam().calls;
}

}  // namespace Core
