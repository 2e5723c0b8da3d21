// Says which part of the office an object is, for a renderer that draws the part from a model (the
// office's, or the dog's own): as the scene is built the object stands where the model has the part, and
// every move it makes from there is the part's.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "scenes/present/Frame.h"
#include "scenes/present/Placed.h"

namespace present {

class PropMark : public engine::Component {
 public:
  PropMark() = default;
  explicit PropMark(OfficeProp prop) : kind(prop) {}
  PropMark(OfficeProp prop, PropAction whilePlaying, const engine::AudioSource& sound)
      : kind(prop), action(whilePlaying), actsWhile(&sound) {}

  // Before anything of the scene has moved.
  void Awake() override { rest = PlacementOf(gameObject().transform()); }

  OfficeProp kind = OfficeProp::Lamp;
  // The prop does `action` while `actsWhile` plays (the dog barks while its bark sounds); idles else.
  PropAction action = PropAction::Idle;
  const engine::AudioSource* actsWhile = nullptr;
  Placement rest;
};

}  // namespace present
