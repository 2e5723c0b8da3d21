// A text whose content is a localization term with named parameters, written into the Text beside it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/object/Component.h"

namespace engine {

class LocalizedText : public Component {
 public:
  using Params = std::map<std::string, std::string, std::less<>>;

  LocalizedText() = default;
  explicit LocalizedText(std::string initialTerm) : term(std::move(initialTerm)) {}

  // Sets the term and applies it at once. Parameters are kept across terms.
  void SetTerm(std::string newTerm);
  // Sets a named parameter ("{Hour}" in the term's text) and, unless told not to, applies at once.
  void SetParameter(std::string name, std::string value, bool apply = true);
  const std::string* Parameter(std::string_view name) const;
  // Writes the term's text, parameters filled in, into the Text on this object. An empty term, or no
  // Text on the object, writes nothing.
  void Apply();
  // The text Apply writes.
  std::string Resolve() const;

  void Start() override { Apply(); }

  std::string term;
  Params params;
};

}  // namespace engine
