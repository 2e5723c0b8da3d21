// Captions as dark strips at the bottom of the canvas, fading with their caption; rumbles as they come.
#include "frontends/desktop/play/PlayerFeedback.h"

namespace desktop {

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
  if (SDL_WasInit(SDL_INIT_HAPTIC)) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void PlayerFeedback::Feel(const present::Frame& frame) {
  if (haptic_ && frame.rumble.strength > 0)
    SDL_HapticRumblePlay(haptic_, frame.rumble.strength, static_cast<Uint32>(frame.rumble.seconds * 1000.0f));
}

void PlayerFeedback::DrawCaptions(Canvas& canvas, const present::Frame& frame) {
  float y = 720.0f - 70.0f * static_cast<float>(frame.captions.size()) - 20.0f;
  for (const present::Caption& caption : frame.captions) {
    canvas.Fill({340, y, 600, 60}, {0, 0, 0, 0.7f * caption.alpha});
    canvas.Text(std::string(frame.Text(caption.text)), {340, y, 600, 60}, {1, 1, 0.85f, caption.alpha}, 30,
                TextAlign::Center, false, false);
    y += 70.0f;
  }
}

}  // namespace desktop
