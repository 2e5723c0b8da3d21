// Places: distance falls off from the eye; the walls muffle a camera's room, the monitor's speaker thins
// what it plays; the screen's sounds and the night's air stay inside the head.
#include "frontends/sound/SoundStage.h"

#include <algorithm>
#include <cmath>

namespace sound {

using present::SoundPlace;

void SoundStage::Listen(const present::View& view) {
  if (!view.present) {
    eye_ = {};
    ear_ = Ear{};
    return;
  }
  eye_ = view.eye;
  const engine::Vec3 forward = view.rotation * engine::Vec3::Forward();
  const engine::Vec3 up = view.rotation * engine::Vec3::Up();
  const auto f = ToAl(forward), u = ToAl(up);
  ear_.position = ToAl(view.eye);
  ear_.orientation = {f[0], f[1], f[2], u[0], u[1], u[2]};
}

Staging SoundStage::Place(const present::Hearing& hearing) const {
  Staging staging;
  switch (hearing.place) {
    case SoundPlace::Screen:
    case SoundPlace::Around:
      return staging;
    case SoundPlace::Room:
      staging.treatment = Treatment::Wall;
      staging.gain = kWallGain;
      break;
    case SoundPlace::Monitor:
      staging.treatment = Treatment::Speaker;
      staging.gain = kSpeakerGain;
      break;
    case SoundPlace::Desk:
    case SoundPlace::LeftDoor:
    case SoundPlace::RightDoor:
    case SoundPlace::Vent:
    case SoundPlace::Behind:
    case SoundPlace::Office:
      break;
  }
  staging.headLocked = false;
  staging.position = ToAl(hearing.position);
  const float distance = (hearing.position - eye_).Length();
  const float whole = hearing.place == SoundPlace::Room ? kRoomsFrom : kWholeWithin;
  staging.gain *= std::sqrt(whole / std::max(distance, whole));
  return staging;
}

}  // namespace sound
