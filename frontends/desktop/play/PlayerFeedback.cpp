// Captions on every sound worth a caption; a short rumble for a scream, a longer one for a kill.
#include "frontends/desktop/play/PlayerFeedback.h"

#include "engine/ui/Image.h"
#include "frontends/desktop/SoundSynth.h"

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

void PlayerFeedback::Rumble(float strength, std::uint32_t ms, bool vibration) {
  if (haptic_ && vibration) SDL_HapticRumblePlay(haptic_, strength, ms);
}

void PlayerFeedback::Heard(const engine::AudioSource& source, double now, bool captions, bool vibration) {
  if (!source.clip) return;
  if (captions) captions_.Heard(source.clip->name, now);
  if (ClassifySound(source.clip->name) == SoundKind::Scream) Rumble(0.7f, 400, vibration);
}

void PlayerFeedback::Saw(const UiLayout& layout, bool vibration) {
  bool shown = false;
  for (const UiNode& node : layout.Nodes())
    if (const auto* image = node.object->GetComponent<engine::Image>();
        image && image->enabled() && image->sprite().starts_with("Kill/"))
      shown = true;
  if (shown && !killShown_) Rumble(1.0f, 700, vibration);
  killShown_ = shown;
}

}  // namespace desktop
