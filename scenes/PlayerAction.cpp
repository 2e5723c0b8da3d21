// The words that name the player's controls.
#include "scenes/PlayerAction.h"

#include <array>

namespace {

using K = PlayerAction::Kind;

// Turns a kind into its control word and a control's name back into an action, both through this
// one table: ControlName indexes it by the kind's number, OfControl searches it by word. A new
// kind needs a row at its enum position and a larger array size.
constexpr std::array<std::pair<K, std::string_view>, 40> kWords{{
    {K::Monitor, "monitor"},
    {K::Armchair, "armchair"},
    {K::Camera, "camera"},
    {K::Generator, "generator"},
    {K::Lamp, "lamp"},
    {K::Dog, "dog"},
    {K::Call, "call"},
    {K::Buy, "buy"},
    {K::Continue, "continue"},
    {K::Lucky, "lucky"},
    {K::Reload, "reload"},
    {K::Menu, "menu"},
    {K::Pause, "pause"},
    {K::Resume, "resume"},
    {K::Play, "play"},
    {K::Skip, "skip"},
    {K::Settings, "settings"},
    {K::StartOver, "start over"},
    {K::Extras, "extras"},
    {K::Close, "close"},
    {K::Next, "next"},
    {K::Previous, "previous"},
    {K::Link, "link"},
    {K::Supplies, "supplies"},
    {K::Collect, "collect"},
    {K::FrameRate, "fps"},
    {K::Quality, "quality"},
    {K::Volume, "volume"},
    {K::Toggle, "toggle"},
    {K::Background, "background"},
    {K::Foreground, "foreground"},
    {K::Confirm, "confirm"},
    {K::Cancel, "cancel"},
    {K::HowTo, "how to"},
    {K::Dismiss, "dismiss"},
    {K::Language, "language"},
    {K::Unfocus, "unfocus"},
    {K::Refocus, "refocus"},
    {K::NextNight, "next night"},
    {K::Custom, "custom"},
}};

// ControlName finds a kind's word by the kind's number.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kWords.size(); ++i) {
    if (static_cast<std::size_t>(kWords[i].first) != i) return false;
  }
  return true;
}
// A misplaced row stops the build. So does a size with too few rows: the unfilled ones hold kind
// 0, Monitor, which matches only index 0.
static_assert(InEnumOrder(), "the words stand in the order of the kinds");

}  // namespace

bool PlayerAction::BySystem(Kind kind) {
  return kind == Kind::Background || kind == Kind::Foreground || kind == Kind::Unfocus || kind == Kind::Refocus;
}

std::span<const std::pair<PlayerAction::Kind, std::string_view>> PlayerAction::Words() {
  return kWords;
}

// The index survives only for Camera: "camera" with 3 gives camera 3, "lamp" with 3 gives camera
// 0. Other kinds that take an argument end in nullopt, as a name and an index don't supply their
// option or value.
std::optional<PlayerAction> PlayerAction::OfControl(std::string_view name, int index) {
  for (const auto& [kind, word] : kWords) {
    if (word != name) continue;
    if (kind == K::Camera) return PlayerAction{kind, index};
    if (!TakesArgument(kind)) return PlayerAction{kind, 0};
  }
  return std::nullopt;
}

bool PlayerAction::TakesArgument(Kind kind) {
  return kind == K::Camera || kind == K::FrameRate || kind == K::Quality || kind == K::Volume ||
         kind == K::Toggle || kind == K::Language;
}

// Only Volume and Toggle add their option, as in "volume music"; Language gives plain "language",
// whatever its code.
std::string PlayerAction::ControlName() const {
  const std::string word(kWords[static_cast<std::size_t>(kind)].second);
  if (kind == Kind::Volume || kind == Kind::Toggle) return word + " " + option;
  return word;
}

// The kinds of TakesArgument without Camera, which goes through SceneControls with its number.
bool PlayerAction::OnWidget() const {
  return kind == K::FrameRate || kind == K::Quality || kind == K::Volume || kind == K::Toggle ||
         kind == K::Language;
}
