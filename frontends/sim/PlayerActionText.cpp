// Writes and reads the text names of player actions.
#include "frontends/sim/PlayerActionText.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "frontends/sim/NumberRange.h"
#include "scenes/NightConfig.h"

namespace {

using K = PlayerAction::Kind;

// The numbers the actions take. A camera beyond the last a night can have, a frame rate or level no
// option can have, or a volume outside the slider would be refused by the scene anyway; here the text
// says so at once.
constexpr NumberRange kCamera{1, NightConfig::kMaxCameras, "", true};
constexpr NumberRange kFrameRate{1, 1000, "frames per second", true};
constexpr NumberRange kQuality{0, 10, "", true};
constexpr NumberRange kVolume{0, 1};

// The number of an action's text, or nothing with `why` saying what it must be.
std::optional<double> NumberOf(std::string_view text, const NumberRange& range, const char* what,
                               std::string* why) {
  const auto value = range.Read(text);
  if (!value && why) *why = fmt::format("the {} is {}", what, range.Words());
  return value;
}

// "volume music 0.5": a one-word slider name and a value from 0 to 1.
std::optional<PlayerAction> ParseVolume(std::string_view rest, std::string* why) {
  const std::size_t space = rest.find(' ');
  if (space == std::string_view::npos || space == 0) return std::nullopt;
  const auto value = NumberOf(rest.substr(space + 1), kVolume, "volume", why);
  if (!value) return std::nullopt;
  PlayerAction action{K::Volume, 0};
  action.option = std::string(rest.substr(0, space));
  action.value = *value;
  return action;
}

std::optional<PlayerAction> ParseWithArgument(K kind, std::string_view rest, std::string* why) {
  PlayerAction action{kind, 0};
  switch (kind) {
    case K::Camera: {
      const auto n = NumberOf(rest, kCamera, "camera", why);
      if (!n) return std::nullopt;
      action.camera = static_cast<int>(*n);
      return action;
    }
    case K::FrameRate:
    case K::Quality: {
      const auto n = kind == K::FrameRate ? NumberOf(rest, kFrameRate, "frame rate", why)
                                          : NumberOf(rest, kQuality, "quality level", why);
      if (!n) return std::nullopt;
      action.value = *n;
      return action;
    }
    case K::Volume:
      return ParseVolume(rest, why);
    case K::Toggle:
    case K::Language:
      if (rest.empty()) return std::nullopt;
      action.option = std::string(rest);
      return action;
    default:
      return std::nullopt;
  }
}

std::string ValueText(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// Lower case, words separated by single spaces.
std::string Normalize(std::string_view text) {
  std::string out;
  bool space = false;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = !out.empty();
      continue;
    }
    if (space) out.push_back(' ');
    space = false;
    out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return out;
}

}  // namespace

std::string PlayerActionText::Name(const PlayerAction& action) {
  switch (action.kind) {
    case K::Camera:
      return "camera " + std::to_string(action.camera);
    case K::FrameRate:
    case K::Quality:
    case K::Volume:
      return action.ControlName() + " " + ValueText(action.value);
    case K::Language:
      return action.ControlName() + " " + action.option;
    default:
      return action.ControlName();
  }
}

std::optional<PlayerAction> PlayerActionText::Parse(std::string_view text, std::string* why) {
  const std::string words = Normalize(text);
  for (const auto& [kind, word] : PlayerAction::Words()) {
    if (!PlayerAction::TakesArgument(kind)) {
      if (words == word) return PlayerAction{kind, 0};
      continue;
    }
    if (words.size() > word.size() && words.starts_with(word) && words[word.size()] == ' ')
      return ParseWithArgument(kind, std::string_view(words).substr(word.size() + 1), why);
  }
  return std::nullopt;
}

std::vector<std::string> PlayerActionText::Names() {
  std::vector<std::string> names;
  for (const auto& [kind, word] : PlayerAction::Words()) {
    switch (kind) {
      case K::Camera:
        names.emplace_back("camera N");
        break;
      case K::FrameRate:
        names.emplace_back("fps 60");
        break;
      case K::Quality:
        names.emplace_back("quality 1");
        break;
      case K::Volume:
        names.emplace_back("volume music 0.5");
        break;
      case K::Toggle:
        names.emplace_back("toggle captions");
        break;
      case K::Language:
        names.emplace_back("language de");
        break;
      default:
        names.emplace_back(word);
    }
  }
  return names;
}
