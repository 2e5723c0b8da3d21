// Puts a scene in the player's language as it comes to life, and switches the game to the language the
// settings' dropdown chooses.
#pragma once

#include "engine/core/EventList.h"
#include "engine/object/Component.h"

namespace engine {
class Dropdown;
}

// Made right after the scene's save controller, so the store is loaded when it wakes: the language is
// the one stored, else the system's (see Languages::AtStart), and every localized text of the scene
// shows it before the first frame.
class LanguageChoice : public engine::Component {
 public:
  engine::Dropdown* dropdown = nullptr;  // the settings' choice of language, where the scene has one
  // After a switch, at the start or by choice: for what localized texts do not redo by themselves (the
  // options of a dropdown). Scene data binds it before the scene wakes.
  engine::EventList<> onChanged;

  void Awake() override;
  // The dropdown's change: stores the choice at once, like the other on/off settings, and switches.
  void Choose(int index);
};
