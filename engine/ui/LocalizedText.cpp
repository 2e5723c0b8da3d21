// Localized text: resolving the term and writing it into the object's Text.
#include "engine/ui/LocalizedText.h"

#include "engine/object/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

// Text flows from the term and its parameters through Resolve into the Text component beside this
// one; each setter stores its part first, so that Apply writes the new state.
void LocalizedText::SetTerm(std::string newTerm) {
  term = std::move(newTerm);
  Apply();
}

// Passing apply as false lets several parameters be set before one write at the end.
void LocalizedText::SetParameter(std::string name, std::string value, bool apply) {
  params[std::move(name)] = std::move(value);
  if (apply) Apply();
}

const std::string* LocalizedText::Parameter(std::string_view name) const {
  const auto it = params.find(name);
  return it == params.end() ? nullptr : &it->second;
}

std::string LocalizedText::Resolve() const {
  Localization& localization = world().localization();
  if (params.empty()) return localization.Text(term);
  return localization.Format(term, params);
}

void LocalizedText::Apply() {
  if (term.empty()) return;
  Text* text = gameObject().GetComponent<Text>();
  if (!text) return;
  text->text = Resolve();
}

}  // namespace engine
