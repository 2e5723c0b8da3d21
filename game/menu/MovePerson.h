// A placeholder that only reports, when it starts, that it moves nothing.
#pragma once

#include "engine/object/Component.h"

class MovePerson : public engine::Component {
 public:
  void Start() override;

 private:
  void Test();
};
