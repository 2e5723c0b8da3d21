// The three volume sliders (master, music, effects) on a scene's mixer, for the menu and the pause screen.
#pragma once

#include <string>

#include "engine/math/Vec2.h"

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

  // Three rows of sliders under `parent`, one touch target tall with the controls' gap between: the
  // first track's top left at `at` (canvas pixels from the parent's top left), `width` wide, each
  // caption to its left. Each slider has its own first-run mark, so each starts at full volume on a
  // first run. `onStart` applies the stored volumes to the mixer and the sliders; the player's actions
  // are "volume master|music|effects V".
  static void Build(engine::GameObject& parent, engine::Vec2 at, float width, int layer,
                    engine::AudioMixer& mixer, WidgetControls& widgets, ActionsForStart& onStart);
};
