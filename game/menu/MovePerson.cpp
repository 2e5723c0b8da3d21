// A placeholder that only reports, when it starts, that it moves nothing.
#include "game/menu/MovePerson.h"

#include "engine/services/Log.h"

void MovePerson::Start() {
  Test();
}

void MovePerson::Test() {
  log().Info("No move");
}
