// Writes and reads the replay file, line by line.
#include "frontends/sim/Replay.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "frontends/sim/PlayerActionText.h"

namespace {

// Turns a replay into text and back, and moves that text to and from disk. Text writes the header
// lines and then one line per input; Read takes them back line by line and stops at the first one
// it refuses. Save puts the output of Text into a file, while Load checks and reads a file, hands
// its content to Read and puts the path in front of any error from there.
constexpr std::string_view kHeader = "nightdesk replay 1";

// "key value" for the header lines; false when the line does not start with that key.
bool Field(std::string_view line, std::string_view key, std::string_view& value) {
  // The space after the key is part of the match, so "seeds 5" is not taken for "seed". The size
  // test comes first because it keeps the index inside the line.
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') return false;
  value = line.substr(key.size() + 1);
  return true;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& into) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
  // The whole text has to be used up: "12x" stops at the x and fails, as does a number too large
  // for the type.
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// "12.345 camera 3": the time, then the action's text form.
std::optional<TimedAction> Input(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  // strtod needs a terminated string, which a slice of the line is not, hence the copy.
  const std::string number(line.substr(0, space));
  char* end = nullptr;
  const double at = std::strtod(number.c_str(), &end);
  // Refuses trailing characters ("2.5s"), negative times, and the "inf" and "nan" that strtod
  // itself accepts.
  if (end != number.c_str() + number.size() || !std::isfinite(at) || at < 0) return std::nullopt;
  const auto action = PlayerActionText::Parse(line.substr(space + 1));
  if (!action) return std::nullopt;
  return TimedAction{at, *action};
}

}  // namespace

std::string Replay::Text() const {
  std::string text =
      fmt::format("{}\nscene {}\nseed {}\nspare-continue {}\n", kHeader, scene, seed, spareContinue ? 1 : 0);
  // To the nanosecond, the engine's own resolution: a replayed tap lands exactly where it did.
  for (const TimedAction& input : inputs)
    text += fmt::format("{:.9f} {}\n", input.at, PlayerActionText::Name(input.action));
  return text;
}

std::optional<Replay> Replay::Read(std::string_view text, std::string& error) {
  Replay replay;
  int number = 0;
  bool seeded = false;
  double last = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    // Without a newline the count is npos and substr takes the rest, so a last line that is not
    // terminated is still read.
    std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    std::string_view value;
    // Captures by reference, so the message carries the number of the line being read when it is
    // called.
    const auto refuse = [&](std::string_view why) {
      error = fmt::format("line {}: {}", number, why);
      return std::nullopt;
    };
    if (number == 1) {
      if (line != kHeader)
        return refuse("not a Night Desk replay (it starts with \"" + std::string(kHeader) + "\")");
    } else if (line.empty()) {
      // Blank lines are skipped after being counted, which keeps the numbers in errors equal to
      // those in the file.
      continue;
    } else if (Field(line, "scene", value)) {
      replay.scene = std::string(value);
    } else if (Field(line, "seed", value)) {
      if (!ParseNumber(value, replay.seed)) return refuse("the seed is not a whole number");
      // A separate flag is needed because 0 is a valid seed and also the default.
      seeded = true;
    } else if (Field(line, "spare-continue", value)) {
      if (value != "0" && value != "1") return refuse("spare-continue is 0 or 1");
      replay.spareContinue = value == "1";
    } else if (const auto input = Input(line)) {
      // Equal times pass, so two inputs may share a moment: 2.0 after 2.0 is kept, 1.9 after 2.0
      // is refused.
      if (input->at < last) return refuse("the inputs go back in time");
      last = input->at;
      replay.inputs.push_back(*input);
    } else {
      return refuse(fmt::format("\"{}\" is neither a header line nor a time and an action", line));
    }
  }
  if (number == 0) {
    error = "the replay is empty";
    return std::nullopt;
  }
  if (replay.scene.empty() || !seeded) {
    error = "the replay names no scene or no seed";
    return std::nullopt;
  }
  return replay;
}

std::string Replay::Save(const std::string& path) const {
  // The temporary file sits beside the target, since a rename cannot cross file systems.
  const std::string temp = path + ".tmp";
  const std::string text = Text();
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) return fmt::format("open {}: {}", temp, std::strerror(errno));
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Closing flushes what stdio still buffers, so a full disk may show only here. It is done even
  // after a short write, to release the file.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    // Taken before the remove, which may overwrite errno.
    const std::string why = std::strerror(errno);
    std::remove(temp.c_str());
    return fmt::format("write {}: {}", path, why);
  }
  return {};
}

std::optional<Replay> Replay::Load(const std::string& path, std::string& error) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer before the file type could be
  // checked. fstat then looks at the opened descriptor, so the file checked is the file read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = fmt::format("open {}: {}", path, std::strerror(errno));
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = path + " is not a file";
  } else if (static_cast<std::size_t>(info.st_size) > kLargestFile) {
    error = fmt::format("{} is larger than a replay can be ({} bytes)", path, kLargestFile);
  } else {
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    text.resize(done);
  }
  ::close(fd);
  // A filled error is the sign of failure here, so the caller has to pass it in empty.
  if (!error.empty()) return std::nullopt;
  std::string why;
  auto replay = Read(text, why);
  if (!replay) error = path + ", " + why;
  return replay;
}
