// Rumbles as they come, on the first motor SDL finds.
#include "frontends/desktop/play/PlayerFeedback.h"

namespace desktop {

// Opens the first haptic device for rumble and plays each frame's strength and length on it. If
// any step fails, haptic_ stays null and Feel does nothing.
PlayerFeedback::PlayerFeedback() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return;
  haptic_ = SDL_HapticOpen(0);
  if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }
}

PlayerFeedback::~PlayerFeedback() {
  if (haptic_) SDL_HapticClose(haptic_);
  // The device is closed first, because quitting the subsystem would invalidate its handle.
  if (SDL_WasInit(SDL_INIT_HAPTIC)) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void PlayerFeedback::Feel(const present::Frame& frame) {
  if (haptic_ && frame.rumble.strength > 0)
    SDL_HapticRumblePlay(haptic_, frame.rumble.strength, static_cast<Uint32>(frame.rumble.seconds * 1000.0f));
}

}  // namespace desktop
