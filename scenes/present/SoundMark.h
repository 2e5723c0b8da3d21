// Says where the sound sources on this object (or under it) are heard from: a place of the office at the
// object's own position, or wherever the figure that is shown of a list stands. A source under no mark
// plays on the screen, inside the player's head.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "scenes/present/Frame.h"

namespace present {

class SoundMark : public engine::Component {
 public:
  SoundMark() = default;
  explicit SoundMark(SoundPlace soundPlace) : place(soundPlace) {}

  SoundPlace place = SoundPlace::Screen;
  // A walker's figures, one per place (FigureMark): while one of them is shown the sound comes from it,
  // in the office where it stands, on a camera place from that camera's room. Plain pointers into the
  // mark's own scene.
  std::vector<const engine::GameObject*> figures;
};

}  // namespace present
