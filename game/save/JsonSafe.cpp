// The save store: an ordered list of key/value records with first-match lookups, kept per world.
#include "game/save/JsonSafe.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "engine/core/WorldLocal.h"
#include "game/save/SaveLog.h"

namespace Core {
namespace {

// The list is what the game sees; the index maps each key to its first position so that lookups on
// a large store stay fast without changing which record answers.
struct Store {
  std::vector<Key> records;
  std::unordered_map<std::string, std::size_t> first;
  bool unsaved = false;

  void Reindex() {
    first.clear();
    first.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) first.emplace(records[i].key, i);
  }

  Key* Find(const std::string& key) {
    auto it = first.find(key);
    return it == first.end() ? nullptr : &records[it->second];
  }
};

Store& TheStore() {
  return engine::WorldLocal<Store>();
}

void LogMiss(std::string_view operation, const std::string& key) {
  std::string line = "(<color=red>Error!</color>) Key not found -> ";
  line += operation;
  line += ". Key: ";
  line += key;
  SaveLog::Info(line);
}

}  // namespace

const std::vector<Key>& JsonSafe::Item::Saving_Str() {
  return TheStore().records;
}

void JsonSafe::Item::Replace(std::vector<Key> records) {
  Store& store = TheStore();
  store.records = std::move(records);
  store.Reindex();
  store.unsaved = false;
}

void JsonSafe::Item::Restore(std::vector<Key> records, bool unsaved) {
  Replace(std::move(records));
  TheStore().unsaved = unsaved;
}

bool JsonSafe::Item::HasUnsavedChanges() {
  return TheStore().unsaved;
}

void JsonSafe::Item::MarkSaved() {
  TheStore().unsaved = false;
}

std::string JsonSafe::GetSafe(const std::string& key) {
  if (const Key* record = TheStore().Find(key)) return record->value;
  LogMiss("GetSafe", key);
  return {};
}

void JsonSafe::Safe(const std::string& key, const std::string& value) {
  Store& store = TheStore();
  if (Key* record = store.Find(key)) {
    // The pre-save callbacks store the same values again at every save: that is no change.
    if (record->value == value) return;
    record->value = value;
    store.unsaved = true;
    return;
  }
  store.records.emplace_back(key, value);
  store.first.emplace(key, store.records.size() - 1);
  store.unsaved = true;
}

bool JsonSafe::HasKey(const std::string& key) {
  return TheStore().first.contains(key);
}

void JsonSafe::DeleteKey(const std::string& key) {
  Store& store = TheStore();
  auto it = store.first.find(key);
  if (it == store.first.end()) {
    LogMiss("DeleteKey", key);
    return;
  }
  store.records.erase(store.records.begin() + static_cast<std::ptrdiff_t>(it->second));
  // Positions after the gap move down and a later duplicate may become the first: rebuild.
  store.Reindex();
  store.unsaved = true;
}

}  // namespace Core
