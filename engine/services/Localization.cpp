// Localization: loading a language's terms and filling in named parameters.
#include "engine/services/Localization.h"

#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/args.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"

namespace engine {
namespace {

// Every replacement field must name one of the given parameters. fmt reads past its arguments for a
// position or name it was not given instead of failing cleanly, and these texts come from data files,
// so a field like "{3}", "{}" or "{Hour:{Width}}" is refused before fmt sees it.
std::optional<std::string> CheckFields(std::string_view text, const Localization::Params& params) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') {
        ++i;
        continue;
      }
      return "a '}' that closes nothing";
    }
    if (c != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    const std::size_t close = text.find('}', i + 1);
    if (close == std::string_view::npos) return "a '{' that is never closed";
    const std::string_view field = text.substr(i + 1, close - i - 1);
    const std::string_view name = field.substr(0, field.find(':'));
    if (field.find('{') != std::string_view::npos) return "a field inside a field";
    if (name.empty() || params.find(name) == params.end()) {
      return fmt::format("no parameter named \"{}\"", name);
    }
    i = close;
  }
  return std::nullopt;
}

}  // namespace

std::string Localization::DataFolder() const {
  return world_ ? world_->platform().GameDataPath() : Platform().GameDataPath();
}

void Localization::Report(std::string_view line) {
  if (world_) world_->log().Warning(line);
}

void Localization::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;  // one attempt: a missing file is reported once, not on every lookup
  Load(language_);
}

bool Localization::Load(std::string_view language) {
  loaded_ = true;
  const std::string path = DataFolder() + "/locale/" + std::string(language) + ".json";
  return LoadFile(path, language);
}

bool Localization::LoadFile(const std::string& path, std::string_view language) {
  loaded_ = true;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Report(fmt::format("Localization: cannot read {}", path));
    return false;
  }
  std::ostringstream content;
  content << in.rdbuf();
  return LoadJson(content.str(), language);
}

bool Localization::LoadJson(std::string_view json, std::string_view language) {
  loaded_ = true;
  const nlohmann::json document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    Report(fmt::format("Localization: the terms of \"{}\" are not a JSON object", language));
    return false;
  }
  std::unordered_map<std::string, std::string> terms;
  for (const auto& [term, text] : document.items()) {
    if (!text.is_string()) {
      Report(fmt::format("Localization: term \"{}\" of \"{}\" is not a text; skipped", term, language));
      continue;
    }
    terms.emplace(term, text.get<std::string>());
  }
  terms_ = std::move(terms);
  language_ = std::string(language);
  reportedMissing_.clear();
  return true;
}

void Localization::SetTerm(std::string term, std::string text) {
  loaded_ = true;
  terms_[std::move(term)] = std::move(text);
}

bool Localization::Has(std::string_view term) {
  EnsureLoaded();
  return terms_.count(std::string(term)) > 0;
}

std::string Localization::Text(std::string_view term) {
  EnsureLoaded();
  if (auto it = terms_.find(std::string(term)); it != terms_.end()) return it->second;
  if (reportedMissing_.insert(std::string(term)).second) {
    Report(fmt::format("Localization: no term \"{}\" in \"{}\"", term, language_));
  }
  return std::string(term);
}

std::string Localization::Format(std::string_view term, const Params& params) {
  return FormatText(Text(term), params);
}

// Texts come from data files, so a pattern may be wrong ("{Hour" or a parameter the caller did not
// give); the text is then shown as it stands rather than failing.
std::string Localization::FormatText(std::string_view text, const Params& params) {
  if (const auto problem = CheckFields(text, params)) {
    Report(fmt::format("Localization: cannot fill in \"{}\": {}", text, *problem));
    return std::string(text);
  }
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (const auto& [name, value] : params) args.push_back(fmt::arg(name.c_str(), value));
  try {
    return fmt::vformat(text, args);
  } catch (const std::exception& error) {
    Report(fmt::format("Localization: cannot fill in \"{}\": {}", text, error.what()));
    return std::string(text);
  }
}

}  // namespace engine
