// Localization: loading a language's terms and filling in named parameters.
#include "engine/services/Localization.h"

#include <cctype>
#include <optional>

#include <fmt/args.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/services/BuiltInTerms.h"
#include "engine/services/JsonText.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/TextFile.h"

namespace engine {
namespace {

// Widths and precisions beyond this pad a text to gigabytes: "{Index:>2000000000}".
constexpr unsigned long kMaxWidth = 100;
// The longest text of a term (the game's longest is under 200 bytes): a term of megabytes would cost its
// screen gigabytes to lay out.
constexpr std::size_t kMaxTermBytes = Localization::kMaxTermBytes;
// Fields in one text (the game's have at most two), and the longest text filling them in may give.
constexpr std::size_t kMaxFields = 16;
constexpr std::size_t kMaxFormattedBytes = 2 * kMaxTermBytes;

// Whether every number in a field's format ("0>5", ".3", "^+12") is at most kMaxWidth. Fill and type
// are single characters, so any longer run of digits is a width or a precision.
bool SmallWidths(std::string_view format) {
  unsigned long run = 0;
  for (const char c : format) {
    if (!std::isdigit(static_cast<unsigned char>(c))) {
      run = 0;
      continue;
    }
    run = run * 10 + static_cast<unsigned long>(c - '0');
    if (run > kMaxWidth) return false;
  }
  return true;
}

// Every replacement field must name one of the given parameters. fmt reads past its arguments for a
// position or name it was not given instead of failing cleanly, and these texts come from data files,
// so a field like "{3}", "{}" or "{Hour:{Width}}" is refused before fmt sees it.
std::optional<std::string> CheckFields(std::string_view text, const Localization::Params& params) {
  std::size_t fields = 0;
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
    const std::size_t colon = field.find(':');
    const std::string_view name = field.substr(0, colon);
    if (field.find('{') != std::string_view::npos) return "a field inside a field";
    if (name.empty() || params.find(name) == params.end()) {
      return fmt::format("no parameter named \"{}\"", name);
    }
    if (colon != std::string_view::npos && !SmallWidths(field.substr(colon + 1))) {
      return fmt::format("a width or precision above {}", kMaxWidth);
    }
    if (++fields > kMaxFields) return fmt::format("more than {} fields", kMaxFields);
    i = close;
  }
  return std::nullopt;
}

// At most `limit` bytes of UTF-8 text, cut before a code point that would not fit whole.
std::string Cut(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

// The first language's terms as built in, read once per process.
const std::unordered_map<std::string, std::string>& BuiltIn() {
  static const std::unordered_map<std::string, std::string> terms = [] {
    std::unordered_map<std::string, std::string> read;
    const JsonText::Result document = JsonText::Parse(BuiltInTerms::Json());
    if (!document.value.is_object()) return read;
    for (const auto& [term, text] : document.value.items()) {
      if (text.is_string()) read.emplace(term, text.get<std::string>());
    }
    return read;
  }();
  return terms;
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
  const TextFile::Result file = TextFile::Read(path);
  if (file.status != TextFile::Status::Ok) {
    Failed(fmt::format("cannot read {}: {}", path, file.reason));
    return false;
  }
  return LoadJson(file.text, language);
}

bool Localization::LoadJson(std::string_view json, std::string_view language) {
  loaded_ = true;
  const JsonText::Result document = JsonText::Parse(json);
  if (!document.ok()) {
    Failed(document.problem == JsonText::Problem::TooDeep
               ? fmt::format("the terms of \"{}\" hold {}", language, document.detail)
               : fmt::format("the terms of \"{}\" are not valid JSON ({})", language, document.detail));
    return false;
  }
  if (!document.value.is_object()) {
    Failed(fmt::format("the terms of \"{}\" are not a JSON object", language));
    return false;
  }
  std::unordered_map<std::string, std::string> terms;
  for (const auto& [term, text] : document.value.items()) {
    if (!text.is_string()) {
      Report(fmt::format("Localization: term \"{}\" of \"{}\" is not a text; skipped", term, language));
      continue;
    }
    if (text.get_ref<const std::string&>().size() > kMaxTermBytes) {
      Report(fmt::format("Localization: term \"{}\" of \"{}\" is longer than {} bytes; skipped",
                         Cut(term, 64), language, kMaxTermBytes));
      continue;
    }
    terms.emplace(term, text.get<std::string>());
  }
  terms_ = std::move(terms);
  language_ = std::string(language);
  reportedMissing_.clear();
  failed_ = false;
  return true;
}

// One line for the file; the terms it would have given come from the built-in ones without a line each.
void Localization::Failed(std::string_view why) {
  Report(fmt::format("Localization: {}; the built-in terms stand in for what is missing", why));
  failed_ = true;
}

void Localization::SetTerm(std::string term, std::string text) {
  loaded_ = true;
  terms_[std::move(term)] = std::move(text);
}

bool Localization::Has(std::string_view term) {
  EnsureLoaded();
  const std::string key(term);
  return terms_.count(key) > 0 || BuiltIn().count(key) > 0;
}

std::string Localization::Text(std::string_view term) {
  EnsureLoaded();
  const std::string key(term);
  if (auto it = terms_.find(key); it != terms_.end()) return it->second;
  const auto& builtIn = BuiltIn();
  const auto fallback = builtIn.find(key);
  const bool reported = failed_ && fallback != builtIn.end();
  if (!reported && reportedMissing_.insert(key).second) {
    Report(fallback == builtIn.end()
               ? fmt::format("Localization: no term \"{}\" in \"{}\"", term, language_)
               : fmt::format("Localization: no term \"{}\" in \"{}\"; the built-in text stands in", term,
                             language_));
  }
  return fallback == builtIn.end() ? key : fallback->second;
}

std::string Localization::Format(std::string_view term, const Params& params) {
  return FormatText(Text(term), params);
}

// Texts come from data files, so a pattern may be wrong ("{Hour" or a parameter the caller did not
// give); the text is then shown as it stands rather than failing.
// Each pattern that cannot be filled in is said once, however often it is shown.
std::string Localization::FormatText(std::string_view text, const Params& params) {
  const auto refuse = [&](std::string_view problem) {
    if (reportedPatterns_.emplace(text).second) {
      Report(fmt::format("Localization: cannot fill in \"{}\": {}", Cut(std::string(text), 200), problem));
    }
    return Cut(std::string(text), kMaxFormattedBytes);
  };
  if (const auto problem = CheckFields(text, params)) return refuse(*problem);
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  for (const auto& [name, value] : params) args.push_back(fmt::arg(name.c_str(), value));
  try {
    return Cut(fmt::vformat(text, args), kMaxFormattedBytes);
  } catch (const std::exception& error) {
    return refuse(error.what());
  }
}

}  // namespace engine
