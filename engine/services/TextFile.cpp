// Whole-file reads of the files a user can put anything in: regular files only, up to a stated size.
#include "engine/services/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

TextFile::Result Unreadable(std::string error) {
  TextFile::Result result;
  result.status = TextFile::Status::Unreadable;
  result.error = std::move(error);
  return result;
}

std::string Failure(const char* what, const std::string& path, int error) {
  return fmt::format("{} {}: {}", what, path, std::strerror(error));
}

// Why a file of this kind is not read, or empty for a regular file.
std::string KindProblem(const struct stat& info, const std::string& path) {
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return Failure("read", path, EISDIR);
  const char* kind = S_ISFIFO(info.st_mode)   ? "a FIFO"
                     : S_ISCHR(info.st_mode)  ? "a character device"
                     : S_ISBLK(info.st_mode)  ? "a block device"
                     : S_ISSOCK(info.st_mode) ? "a socket"
                                              : "not a file";
  return fmt::format("read {}: {}, not a regular file", path, kind);
}

}  // namespace

TextFile::Result TextFile::Read(const std::string& path, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) {
      Result missing;
      missing.error = Failure("open", path, ENOENT);
      return missing;
    }
    return Unreadable(Failure("open", path, errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Unreadable(Failure("stat", path, errno));
  if (std::string problem = KindProblem(info, path); !problem.empty()) return Unreadable(std::move(problem));
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    return Unreadable(
        fmt::format("read {}: {} bytes, more than the {} a file may have", path, info.st_size, maxBytes));
  }
  Result result;
  result.text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable(Failure("read", path, errno));
    if (n == 0) break;
    // A file that grows while it is read is refused once it passes the limit.
    if (result.text.size() + static_cast<std::size_t>(n) > maxBytes) {
      return Unreadable(fmt::format("read {}: more than the {} bytes a file may have", path, maxBytes));
    }
    result.text.append(buffer, static_cast<std::size_t>(n));
  }
  result.status = Status::Ok;
  return result;
}

}  // namespace engine
