// Localization: loading a language's terms and filling in named parameters.
#include "engine/services/Localization.h"

namespace engine {

bool Localization::Load(std::string_view) {
  return false;
}
bool Localization::LoadFile(const std::string&, std::string_view) {
  return false;
}
bool Localization::LoadJson(std::string_view, std::string_view) {
  return false;
}
void Localization::SetTerm(std::string term, std::string text) {
  terms_[std::move(term)] = std::move(text);
}
bool Localization::Has(std::string_view term) {
  return terms_.count(std::string(term)) > 0;
}
std::string Localization::Text(std::string_view term) {
  return std::string(term);
}
std::string Localization::Format(std::string_view term, const Params&) {
  return std::string(term);
}
std::string Localization::FormatText(std::string_view text, const Params&) {
  return std::string(text);
}
void Localization::EnsureLoaded() {}
void Localization::Report(std::string_view) {}

}  // namespace engine
