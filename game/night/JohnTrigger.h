// The office dog: a tap makes it bark for 3 seconds, which the threat check reads.
#pragma once

#include "engine/core/EventList.h"
#include "engine/core/Routine.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
}

class JohnTrigger : public engine::Component {
 public:
  engine::EventList<> onClick;  // runs on every tap, also while barking
  engine::AudioSource* Barking = nullptr;
  bool active = false;  // barking now

  void OnMouseDown() override;
  [[nodiscard]] engine::Routine DogBarking();
};
