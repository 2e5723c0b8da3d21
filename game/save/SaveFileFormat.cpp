// The text of the save file: a compact JSON array of {"key","value"} records, written and read back.
#include "game/save/SaveFileFormat.h"

#include <nlohmann/json.hpp>

namespace Core {
namespace {

bool IsRecord(const nlohmann::json& element) {
  if (!element.is_object()) return false;
  auto key = element.find("key");
  auto value = element.find("value");
  return key != element.end() && key->is_string() && value != element.end() && value->is_string();
}

}  // namespace

std::string SaveFileFormat::Write(const std::vector<Key>& records) {
  nlohmann::json array = nlohmann::json::array();
  for (const Key& record : records) {
    // Object members are kept sorted by name, which puts "key" before "value" as the format wants.
    array.push_back({{"key", record.key}, {"value", record.value}});
  }
  return array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

SaveFileFormat::ReadResult SaveFileFormat::Read(std::string_view text) {
  ReadResult result;
  nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) {
    result.problem = text.empty() ? "the file is empty" : "the file is not valid JSON text";
    return result;
  }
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
