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

// "<what> <path>: <reason>", as the result's error.
TextFile::Result Failure(TextFile::Status status, const char* what, const std::string& path,
                         std::string reason) {
  TextFile::Result result;
  result.status = status;
  result.error = fmt::format("{} {}: {}", what, path, reason);
  result.reason = std::move(reason);
  return result;
}

TextFile::Result Unreadable(const char* what, const std::string& path, std::string reason) {
  return Failure(TextFile::Status::Unreadable, what, path, std::move(reason));
}

// Why a file of this kind is not read, or empty for a regular file.
std::string KindProblem(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  const char* kind = S_ISFIFO(info.st_mode)   ? "a FIFO"
                     : S_ISCHR(info.st_mode)  ? "a character device"
                     : S_ISBLK(info.st_mode)  ? "a block device"
                     : S_ISSOCK(info.st_mode) ? "a socket"
                                              : "not a file";
  return fmt::format("{}, not a regular file", kind);
}

}  // namespace

TextFile::Result TextFile::Read(const std::string& path, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    return Failure(error == ENOENT ? Status::Missing : Status::Unreadable, "open", path,
                   std::strerror(error));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Unreadable("stat", path, std::strerror(errno));
  if (std::string problem = KindProblem(info); !problem.empty())
    return Unreadable("read", path, std::move(problem));
  const auto tooLarge = [&](std::string size) {
    Result refused =
        Unreadable("read", path, fmt::format("{}, more than the {} bytes a file may have", size, maxBytes));
    refused.tooLarge = true;
    return refused;
  };
  if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    return tooLarge(fmt::format("{} bytes", info.st_size));
  Result result;
  result.text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable("read", path, std::strerror(errno));
    if (n == 0) break;
    // A file that grows while it is read is refused once it passes the limit.
    if (result.text.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge("it grew");
    result.text.append(buffer, static_cast<std::size_t>(n));
  }
  result.status = Status::Ok;
  return result;
}

}  // namespace engine
