// The text names of player actions and their parsing.
#include "scenes/PlayerAction.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace {

constexpr std::array<std::pair<PlayerAction::Kind, std::string_view>, 19> kNames{{
    {PlayerAction::Kind::Monitor, "monitor"},   {PlayerAction::Kind::Armchair, "armchair"},
    {PlayerAction::Kind::Camera, "camera"},     {PlayerAction::Kind::Generator, "generator"},
    {PlayerAction::Kind::Lamp, "lamp"},         {PlayerAction::Kind::Dog, "dog"},
    {PlayerAction::Kind::Call, "call"},         {PlayerAction::Kind::Buy, "buy"},
    {PlayerAction::Kind::Continue, "continue"}, {PlayerAction::Kind::Lucky, "lucky"},
    {PlayerAction::Kind::Reload, "reload"},     {PlayerAction::Kind::Menu, "menu"},
    {PlayerAction::Kind::Pause, "pause"},       {PlayerAction::Kind::Resume, "resume"},
    {PlayerAction::Kind::Play, "play"},         {PlayerAction::Kind::Skip, "skip"},
    {PlayerAction::Kind::Settings, "settings"}, {PlayerAction::Kind::StartOver, "start over"},
    {PlayerAction::Kind::Extras, "extras"},
}};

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
    if (k == kind) return std::string(name);
  }
  return {};
}

std::string PlayerAction::Name() const {
  if (kind == Kind::Camera) return "camera " + std::to_string(camera);
  return ControlName();
}

std::optional<PlayerAction> PlayerAction::Parse(std::string_view text) {
  const std::string words = Normalize(text);
  if (words.starts_with("camera ")) {
    const std::string_view number = std::string_view(words).substr(7);
    int n = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (error != std::errc{} || end != number.data() + number.size() || n < 1) return std::nullopt;
    return PlayerAction{Kind::Camera, n};
  }
  for (const auto& [k, name] : kNames) {
    if (k != Kind::Camera && words == name) return PlayerAction{k, 0};
  }
  return std::nullopt;
}

std::vector<std::string> PlayerAction::Names() {
  std::vector<std::string> names;
  for (const auto& [k, name] : kNames) names.push_back(k == Kind::Camera ? "camera N" : std::string(name));
  return names;
}
