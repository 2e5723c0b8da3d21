// The three volume sliders (master, music, effects) on a scene's mixer, for the menu and the pause screen.
#pragma once

#include <string>

namespace engine {
class AudioMixer;
class GameObject;
}  // namespace engine

class ActionsForStart;
class WidgetControls;

class VolumeSettings {
 public:
  // The mixer parameters, which are also the volumes' preference names: the frontends give "MusicVolume"
  // to the music group, "SoundVolume" to every other sound, and "MasterVolume" to all of them.
  static constexpr const char* kMaster = "MasterVolume";
  static constexpr const char* kMusic = "MusicVolume";
  static constexpr const char* kEffects = "SoundVolume";
  static constexpr const char* kVolumes[] = {kMaster, kMusic, kEffects};
  // The preference set once a volume's default has been stored.
  static std::string FirstRunMark(const char* volume) { return std::string(volume) + " set"; }

  // Three rows of 64 px under `parent`, starting at `top` (canvas pixels from the parent's top edge,
  // centred). Each slider has its own first-run mark, so each starts at full volume on a first run.
  // `onStart` applies the stored volumes to the mixer and the sliders; the player's actions are
  // "volume master|music|effects V".
  static void Build(engine::GameObject& parent, float top, int layer, engine::AudioMixer& mixer,
                    WidgetControls& widgets, ActionsForStart& onStart);
};
