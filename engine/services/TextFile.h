// Whole-file reads of the files a user can put anything in: regular files only, up to a stated size.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// A save or data file may have been replaced by a folder, a FIFO or a link to a device. Opening never
// blocks (a FIFO with no writer would wait forever), anything but a regular file is refused, and so is
// a file larger than the limit (a link to /dev/zero never ends) before any of it is read.
class TextFile {
 public:
  // Every file the game reads is far smaller: a save of a few kilobytes, data of a few dozen.
  static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

  enum class Status { Ok, Missing, Unreadable };
  struct Result {
    Status status = Status::Missing;
    std::string text;
    std::string error;   // why it could not be read: "read /x/data.json: Is a directory"
    std::string reason;  // the same without the call and the path: "Is a directory"
    bool tooLarge = false;  // refused for its size alone: a file no writer of the game makes
  };

  // Missing is a path with nothing there (a dangling link included); everything else that fails is
  // Unreadable, with the reason.
  static Result Read(const std::string& path, std::size_t maxBytes = kMaxBytes);
};

}  // namespace engine
