// Runs what scene data lists when its object starts.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

class ActionsForStart : public engine::Component {
 public:
  engine::EventList<> OnStart;

  void Start() override;
};
