// The language at a scene's start and the player's choice of another.
#include "scenes/LanguageChoice.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "game/save/PlayerPrefsSafe.h"
#include "scenes/Languages.h"

void LanguageChoice::Awake() {
  const std::string_view code = Languages::AtStart(world());
  if (dropdown) dropdown->SetValueWithoutNotify(Languages::IndexOf(code));
  // The scene was built in the language of the moment before; what it cannot relocalize is told.
  if (Languages::Use(code, gameObject().scene())) onChanged.Invoke();
}

void LanguageChoice::Choose(int index) {
  const auto all = Languages::All();
  if (index < 0 || index >= static_cast<int>(all.size())) return;
  const char* code = all[static_cast<std::size_t>(index)].code;
  PlayerPrefsSafe::SetString(Languages::kPreference, code);
  if (Languages::Use(code, gameObject().scene())) onChanged.Invoke();
}
