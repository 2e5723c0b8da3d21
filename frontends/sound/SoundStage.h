// Where each sound is heard from, for the OpenAL player: the listener is the player's eye, and a cue's
// place says how its sound reaches that ear (straight, through the walls, out of the monitor's small
// speaker, or inside the head), from which point and how much of it arrives.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vec3.h"
#include "scenes/present/Frame.h"

namespace sound {

// What a sound passes through on its way to the ear: the player hears a room beyond the walls muffled
// and the monitor's speaker thin. Each is a filter over the sound's samples.
enum class Treatment : std::uint8_t { Dry, Wall, Speaker };

// A sound as the player hears it from its place: OpenAL's axes (x right, y up, z towards the player),
// metres; a head-locked sound has no direction and no distance.
struct Staging {
  bool headLocked = true;
  std::array<float, 3> position{};
  float gain = 1.0f;
  Treatment treatment = Treatment::Dry;

  bool operator==(const Staging&) const = default;
};

// The listener: where the eye is and which way it looks, in OpenAL's axes.
struct Ear {
  std::array<float, 3> position{};
  std::array<float, 6> orientation{0, 0, -1, 0, 1, 0};  // forward, then up

  bool operator==(const Ear&) const = default;
};

class SoundStage {
 public:
  // Sounds within this distance arrive whole; farther ones fall off gently, by the square root of the
  // distance, so the far side of the office is quieter but never lost under the night's bed.
  static constexpr float kWholeWithin = 1.5f;
  // What the walls leave of a room's sound (their filter takes its highs, not its weight), and the
  // monitor's speaker of its own.
  static constexpr float kWallGain = 1.0f;
  // A camera's room is beyond the walls, the nearest some six metres off: rooms fall off from there,
  // so a walker two rooms away is quieter than one next door but still heard over the bed.
  static constexpr float kRoomsFrom = 6.0f;
  static constexpr float kSpeakerGain = 0.85f;

  // The frame's view is the ear; without one (the menu) the ear stands at the origin looking ahead.
  void Listen(const present::View& view);
  const Ear& ear() const { return ear_; }
  Staging Place(const present::Hearing& hearing) const;
  // The game's office coordinates (left-handed, z forward) in OpenAL's (right-handed, z backward).
  static std::array<float, 3> ToAl(engine::Vec3 v) { return {v.x, v.y, -v.z}; }

 private:
  engine::Vec3 eye_{};
  Ear ear_;
};

}  // namespace sound
