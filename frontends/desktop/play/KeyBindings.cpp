// The key table: night actions on letters and digits, menu actions on their own letters, widget focus
// on Tab, arrows and Enter.
#include "frontends/desktop/play/KeyBindings.h"

#include <optional>

namespace desktop {
namespace {

using K = PlayerAction::Kind;

// Several actions share a key where they never meet on one screen; the first in reach wins. When none
// is, the way in (if any) is pressed first, as a player would tap it, to bring one into reach.
struct Binding {
  SDL_Keycode key;
  std::vector<K> kinds;
  std::optional<K> wayIn = std::nullopt;
};

bool PerformFirst(const std::vector<K>& kinds, PlayerActions& actions) {
  for (K kind : kinds)
    if (actions.Perform(PlayerAction{kind, 0})) return true;
  return false;
}

const std::vector<Binding>& Table() {
  static const std::vector<Binding> table{
      {SDLK_SPACE, {K::Armchair, K::Monitor}},
      {SDLK_g, {K::Generator}},
      {SDLK_l, {K::Lamp}},
      {SDLK_d, {K::Dog}},
      {SDLK_c, {K::Call}},
      {SDLK_b, {K::Buy}},
      {SDLK_RETURN, {K::Continue, K::Play, K::Skip}},
      {SDLK_KP_ENTER, {K::Continue, K::Play, K::Skip}},
      {SDLK_u, {K::Lucky}},
      {SDLK_r, {K::Reload}, K::Pause},  // a live night is retried from its pause screen
      {SDLK_m, {K::Menu}},
      {SDLK_ESCAPE, {K::Close, K::Resume, K::Pause}},
      {SDLK_p, {K::Resume, K::Pause}},
      {SDLK_LEFT, {K::Previous}},
      {SDLK_RIGHT, {K::Next}},
      {SDLK_PAGEUP, {K::Previous}},
      {SDLK_PAGEDOWN, {K::Next}},
      {SDLK_y, {K::Supplies}},
      {SDLK_e, {K::Collect}},
      {SDLK_i, {K::Link}},
      {SDLK_s, {K::Settings}},
      {SDLK_o, {K::StartOver}},
      {SDLK_x, {K::Extras}},
      {SDLK_k, {K::Skip}},
  };
  return table;
}

}  // namespace

bool KeyBindings::Handle(const SDL_Keysym& key, PlayerActions& actions, present::TapInput& input,
                         const present::Frame& shown) {
  if (key.sym == SDLK_TAB) {
    input.FocusNext(shown, (key.mod & KMOD_SHIFT) ? -1 : 1);
    return true;
  }
  if ((key.sym == SDLK_LEFT || key.sym == SDLK_RIGHT) && input.Focused() &&
      input.NudgeFocus(shown, key.sym == SDLK_LEFT ? -1 : 1))
    return true;
  if (key.sym == SDLK_ESCAPE && input.CloseList()) return true;
  // With a widget focused (Tab), Enter presses it; otherwise Enter takes the screen's main action.
  if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && input.Focused() && input.ActivateFocus(shown))
    return true;
  if (key.sym >= SDLK_1 && key.sym <= SDLK_9) return actions.Camera(static_cast<int>(key.sym - SDLK_0));
  for (const Binding& binding : Table()) {
    if (binding.key != key.sym) continue;
    if (PerformFirst(binding.kinds, actions)) return true;
    return binding.wayIn && actions.Perform(PlayerAction{*binding.wayIn, 0}) &&
           PerformFirst(binding.kinds, actions);
  }
  return false;
}

const std::vector<std::string>& KeyBindings::Help() {
  static const std::vector<std::string> help{
      "Keys/Turn",    "Keys/Cameras", "Keys/Generator",  "Keys/Lamp",  "Keys/Dog",
      "Keys/Call",    "Keys/Buy",     "Keys/Enter",      "Keys/Luck",  "Keys/Retry",
      "Keys/Menu",    "Keys/Pause",   "Keys/Screens",    "Keys/Pages", "Keys/Supplies",
      "Keys/Project", "Keys/Widgets", "Keys/FullScreen", "Keys/Help",
  };
  return help;
}

}  // namespace desktop
