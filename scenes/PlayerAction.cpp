// The text names of player actions and their parsing.
#include "scenes/PlayerAction.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace {

constexpr std::array<std::pair<PlayerAction::Kind, std::string_view>, 29> kNames{{
    {PlayerAction::Kind::Monitor, "monitor"},   {PlayerAction::Kind::Armchair, "armchair"},
    {PlayerAction::Kind::Camera, "camera"},     {PlayerAction::Kind::Generator, "generator"},
    {PlayerAction::Kind::Lamp, "lamp"},         {PlayerAction::Kind::Dog, "dog"},
    {PlayerAction::Kind::Call, "call"},         {PlayerAction::Kind::Buy, "buy"},
    {PlayerAction::Kind::Continue, "continue"}, {PlayerAction::Kind::Lucky, "lucky"},
    {PlayerAction::Kind::Reload, "reload"},     {PlayerAction::Kind::Menu, "menu"},
    {PlayerAction::Kind::Pause, "pause"},       {PlayerAction::Kind::Resume, "resume"},
    {PlayerAction::Kind::Play, "play"},         {PlayerAction::Kind::Skip, "skip"},
    {PlayerAction::Kind::Settings, "settings"}, {PlayerAction::Kind::StartOver, "start over"},
    {PlayerAction::Kind::Extras, "extras"},     {PlayerAction::Kind::Close, "close"},
    {PlayerAction::Kind::Next, "next"},         {PlayerAction::Kind::Previous, "previous"},
    {PlayerAction::Kind::Link, "link"},         {PlayerAction::Kind::Supplies, "supplies"},
    {PlayerAction::Kind::Collect, "collect"},   {PlayerAction::Kind::FrameRate, "fps"},
    {PlayerAction::Kind::Quality, "quality"},   {PlayerAction::Kind::Volume, "volume"},
    {PlayerAction::Kind::Toggle, "toggle"},
}};

// Kinds whose text carries a value or an option after their word.
bool TakesArgument(PlayerAction::Kind kind) {
  using K = PlayerAction::Kind;
  return kind == K::Camera || kind == K::FrameRate || kind == K::Quality || kind == K::Volume ||
         kind == K::Toggle;
}

std::optional<double> Number(std::string_view text) {
  double n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return n;
}

std::optional<int> WholeNumber(std::string_view text) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// "volume music 0.5": a one-word slider name and a value from 0 to 1.
std::optional<PlayerAction> ParseVolume(std::string_view rest) {
  const std::size_t space = rest.find(' ');
  if (space == std::string_view::npos || space == 0) return std::nullopt;
  const auto value = Number(rest.substr(space + 1));
  if (!value || *value < 0 || *value > 1) return std::nullopt;
  PlayerAction action{PlayerAction::Kind::Volume, 0};
  action.option = std::string(rest.substr(0, space));
  action.value = *value;
  return action;
}

std::optional<PlayerAction> ParseWithArgument(PlayerAction::Kind kind, std::string_view rest) {
  using K = PlayerAction::Kind;
  PlayerAction action{kind, 0};
  switch (kind) {
    case K::Camera: {
      const auto n = WholeNumber(rest);
      if (!n || *n < 1) return std::nullopt;
      action.camera = *n;
      return action;
    }
    case K::FrameRate:
    case K::Quality: {
      const auto n = WholeNumber(rest);
      if (!n || *n < (kind == K::FrameRate ? 1 : 0)) return std::nullopt;
      action.value = *n;
      return action;
    }
    case K::Volume:
      return ParseVolume(rest);
    case K::Toggle:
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

std::string PlayerAction::ControlName() const {
  for (const auto& [k, name] : kNames) {
    if (k != kind) continue;
    if (kind == Kind::Volume || kind == Kind::Toggle) return std::string(name) + " " + option;
    return std::string(name);
  }
  return {};
}

bool PlayerAction::OnWidget() const {
  return kind == Kind::FrameRate || kind == Kind::Quality || kind == Kind::Volume || kind == Kind::Toggle;
}

std::string PlayerAction::Name() const {
  switch (kind) {
    case Kind::Camera:
      return "camera " + std::to_string(camera);
    case Kind::FrameRate:
    case Kind::Quality:
    case Kind::Volume:
      return ControlName() + " " + ValueText(value);
    default:
      return ControlName();
  }
}

std::optional<PlayerAction> PlayerAction::Parse(std::string_view text) {
  const std::string words = Normalize(text);
  for (const auto& [k, name] : kNames) {
    if (!TakesArgument(k)) {
      if (words == name) return PlayerAction{k, 0};
      continue;
    }
    if (words.size() > name.size() && words.starts_with(name) && words[name.size()] == ' ')
      return ParseWithArgument(k, std::string_view(words).substr(name.size() + 1));
  }
  return std::nullopt;
}

std::vector<std::string> PlayerAction::Names() {
  std::vector<std::string> names;
  for (const auto& [k, name] : kNames) {
    switch (k) {
      case Kind::Camera:
        names.emplace_back("camera N");
        break;
      case Kind::FrameRate:
        names.emplace_back("fps 60");
        break;
      case Kind::Quality:
        names.emplace_back("quality 1");
        break;
      case Kind::Volume:
        names.emplace_back("volume music 0.5");
        break;
      case Kind::Toggle:
        names.emplace_back("toggle captions");
        break;
      default:
        names.emplace_back(name);
    }
  }
  return names;
}
