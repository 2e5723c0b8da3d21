// The text of the save file: a compact JSON array of {"key","value"} records, written and read back.
#include "game/save/SaveFileFormat.h"

#include <nlohmann/json.hpp>

#include "engine/services/JsonText.h"

#include <algorithm>

namespace Core {
namespace {

bool IsRecord(const nlohmann::json& element) {
  if (!element.is_object()) return false;
  auto key = element.find("key");
  auto value = element.find("value");
  return key != element.end() && key->is_string() && value != element.end() && value->is_string();
}

// Hashed keys and number texts need no escaping and are copied as they are; anything else goes
// through the JSON library's escaping, which writes bytes that are not UTF-8 as U+FFFD.
void AppendString(std::string& text, const std::string& value) {
  const bool plain = std::all_of(value.begin(), value.end(),
                                 [](char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; });
  if (plain) {
    text += '"';
    text += value;
    text += '"';
    return;
  }
  text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string SaveFileFormat::Write(const std::vector<Key>& records) {
  std::string text = "[";
  text.reserve(2 + records.size() * 96);
  for (const Key& record : records) {
    if (text.size() > 1) text += ',';
    text += "{\"key\":";
    AppendString(text, record.key);
    text += ",\"value\":";
    AppendString(text, record.value);
    text += '}';
  }
  text += ']';
  return text;
}

SaveFileFormat::ReadResult SaveFileFormat::Read(std::string_view text) {
  ReadResult result;
  engine::JsonText::Result json = engine::JsonText::Parse(text);
  if (!json.ok()) {
    result.problem = text.empty()                                         ? "the file is empty"
                     : json.problem == engine::JsonText::Problem::TooDeep ? "the file holds " + json.detail
                                                                          : "the file is not valid JSON text";
    return result;
  }
  nlohmann::json& parsed = json.value;
  if (!parsed.is_array()) {
    result.problem = "the file holds " + std::string(parsed.type_name()) + ", not a list of records";
    return result;
  }
  result.readable = true;
  result.records.reserve(parsed.size());
  for (auto& element : parsed) {
    if (!IsRecord(element)) {
      ++result.skipped;
      continue;
    }
    result.records.emplace_back(std::move(element["key"].get_ref<std::string&>()),
                                std::move(element["value"].get_ref<std::string&>()));
  }
  return result;
}

}  // namespace Core
