// Parses the comma-separated action list of a headless run into actions with their times.
#include "frontends/sim/ActionScript.h"

#include <cctype>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "frontends/sim/NumberRange.h"
#include "frontends/sim/PlayerActionText.h"

namespace {

// A file written on Windows ends its lines with "\r\n": the carriage return is space, as in a replay.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// An item as a refusal shows it: a control character that reached it is written out, never sent raw
// to the terminal.
std::string Shown(std::string_view item) {
  std::string shown;
  for (const char c : item) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    } else {
      shown += c;
    }
  }
  return shown;
}

// A wait longer than a day of play would only ever be cut short by the end of the run.
constexpr NumberRange kWait{0, 86400, "seconds"};

// "wait 2.5" gives 2.5; anything else after "wait" is an error.
std::optional<double> WaitSeconds(std::string_view item, bool& isWait) {
  isWait = item.starts_with("wait") && (item.size() == 4 || item[4] == ' ');
  if (!isWait) return std::nullopt;
  return kWait.Read(Trim(item.substr(4)));
}

}  // namespace

std::optional<std::vector<TimedAction>> ParseActionScript(std::string_view text, std::string& error,
                                                          double* length) {
  std::vector<TimedAction> actions;
  double at = 0;
  while (!Trim(text).empty()) {
    const std::size_t comma = text.find_first_of(",\n");
    std::string item(Trim(text.substr(0, comma)));
    for (char& c : item) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (item.empty()) continue;
    bool isWait = false;
    if (const auto seconds = WaitSeconds(item, isWait)) {
      at += *seconds;
      continue;
    }
    if (isWait) {
      error = fmt::format("\"{}\": a wait is {}", Shown(item), kWait.Words());
      return std::nullopt;
    }
    std::string why;
    const auto action = PlayerActionText::Parse(item, &why);
    if (!action && !why.empty()) {
      error = fmt::format("\"{}\": {}", Shown(item), why);
      return std::nullopt;
    }
    if (!action) {
      error = fmt::format("\"{}\" is not an action (one of: {}, or wait S)", Shown(item),
                          fmt::join(PlayerActionText::Names(), ", "));
      return std::nullopt;
    }
    actions.push_back({at, *action});
  }
  if (length) *length = at;
  return actions;
}
