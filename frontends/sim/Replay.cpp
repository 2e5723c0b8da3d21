// Writes and reads the replay file, line by line.
#include "frontends/sim/Replay.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "engine/services/TextFile.h"
#include "frontends/sim/PlayerActionText.h"
#include "game/save/SaveFile.h"

namespace {

// Text writes this as the first line and Read compares the whole first line with it, so a file
// with any other wording there is refused.
constexpr std::string_view kHeader = "nightdesk replay 1";

// "key value" for the header lines; false when the line does not start with that key.
bool Field(std::string_view line, std::string_view key, std::string_view& value) {
  // The space after the key is part of the match, so "seeds 5" is no seed line. "scene " with
  // nothing behind it matches with an empty value, which Read refuses at its end.
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') return false;
  value = line.substr(key.size() + 1);
  return true;
}

template <class Number>
bool ParseNumber(std::string_view text, Number& into) {
  // The parse must use up the whole text: "12x" stops early and fails, and a number too large for
  // the type gives an error. An unsigned field takes no minus sign.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

// "12.345 camera 3": the time, then the action's text form.
std::optional<TimedAction> Input(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  // strtod needs a terminated string, which a view into the line is not, hence the copy.
  const std::string number(line.substr(0, space));
  char* end = nullptr;
  const double at = std::strtod(number.c_str(), &end);
  // strtod also reads "nan" and "inf", and turns "1e999" into infinity; the finite check keeps
  // these out of the times.
  if (end != number.c_str() + number.size() || !std::isfinite(at) || at < 0) return std::nullopt;
  const auto action = PlayerActionText::Parse(line.substr(space + 1));
  if (!action) return std::nullopt;
  return TimedAction{at, *action};
}

}  // namespace

std::string Replay::Text() const {
  std::string text = fmt::format("{}\nscene {}\nseed {}\n", kHeader, scene, seed);
  // Read leaves draws at 0 when the line is missing, so leaving it out loses nothing.
  if (draws != 0) text += fmt::format("draws {}\n", draws);
  text += fmt::format("spare-continue {}\n", spareContinue ? 1 : 0);
  // To the nanosecond, the engine's own resolution: a replayed tap lands exactly where it did.
  for (const TimedAction& input : inputs)
    text += fmt::format("{:.9f} {}\n", input.at, PlayerActionText::Name(input.action));
  return text;
}

std::optional<Replay> Replay::Read(std::string_view text, std::string& error) {
  // Goes through the text one line at a time and stops at the first bad one. Header lines are
  // known by their key, not their place, and a repeated key overwrites the earlier value.
  Replay replay;
  int number = 0;
  bool seeded = false;
  double last = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // A last line without a newline still counts: the rest becomes empty and the loop ends after
    // it.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    // Files with CRLF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines count too, so the number in an error matches the one an editor shows.
    ++number;
    std::string_view value;
    const auto refuse = [&](std::string_view why) {
      error = fmt::format("line {}: {}", number, why);
      return std::nullopt;
    };
    if (number == 1) {
      if (line != kHeader)
        return refuse("not a Night Desk replay (it starts with \"" + std::string(kHeader) + "\")");
    } else if (line.empty()) {
      continue;
    } else if (Field(line, "scene", value)) {
      replay.scene = std::string(value);
    } else if (Field(line, "seed", value)) {
      if (!ParseNumber(value, replay.seed)) return refuse("the seed is not a whole number");
      seeded = true;
    } else if (Field(line, "draws", value)) {
      if (!ParseNumber(value, replay.draws)) return refuse("draws is not a whole number");
    } else if (Field(line, "spare-continue", value)) {
      if (value != "0" && value != "1") return refuse("spare-continue is 0 or 1");
      replay.spareContinue = value == "1";
    } else if (const auto input = Input(line)) {
      // Equal times pass, as several inputs can share a moment; after 4.100 a line at 3.000 is
      // refused.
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
  // 0 is a valid seed, so a flag and not the value tells whether the line was there.
  if (replay.scene.empty() || !seeded) {
    error = "the replay names no scene or no seed";
    return std::nullopt;
  }
  return replay;
}

std::string Replay::Save(const std::string& path) const {
  std::string target = path;
  struct stat info {};
  // lstat looks at the path itself, so a link shows up as a link. When it fails, the path goes to
  // Replace unchanged.
  if (::lstat(path.c_str(), &info) == 0) {
    if (S_ISLNK(info.st_mode)) {
      // realpath allocates its result with malloc, so free releases it; it gives null for a
      // dangling link. The stat after it refills info, so the regular file check below judges the
      // link's target.
      const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
      if (!real || ::stat(real.get(), &info) != 0)
        return fmt::format("{} is a link to nothing: a replay is written only to a file", path);
      // A rename onto the link's own path would replace the link, so the write goes to the file it
      // names.
      target = real.get();
    }
    if (!S_ISREG(info.st_mode))
      return fmt::format("{} is not a regular file: a replay is written only to a file of its own or a new one",
                         path);
  }
  return Core::SaveFile::Replace(target, Text(), Core::SaveFile::Backup::LeaveAsItIs, Core::SaveFile::Flush::No);
}

std::optional<Replay> Replay::Load(const std::string& path, std::string& error) {
  const engine::TextFile::Result file = engine::TextFile::Read(path, kLargestFile);
  if (file.status != engine::TextFile::Status::Ok) {
    error = fmt::format("cannot read {}: {}", path, file.reason);
    return std::nullopt;
  }
  std::string why;
  auto replay = Read(file.text, why);
  if (!replay) error = path + ", " + why;
  return replay;
}
