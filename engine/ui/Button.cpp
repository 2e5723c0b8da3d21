// Button presses.
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"

namespace engine {

// Three separate conditions gate a press, and failing one drops it without notice.
void Button::Click() {
  if (!interactable || !enabled() || !gameObject().activeInHierarchy()) return;
  onClick.Invoke();
}

}  // namespace engine
