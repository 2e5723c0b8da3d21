// The save store: an ordered list of key/value records with first-match lookups, kept per world.
#pragma once

#include <string>
#include <vector>

#include "game/save/Key.h"

namespace Core {

// Records keep insertion order; a new name goes to the end, rewriting a name keeps its place. A loaded
// file may hold the same key twice: every operation then acts on the first one. Keys compare exactly.
class JsonSafe {
 public:
  class Item {
   public:
    // The store in order. Changes go through JsonSafe so that its lookup index stays right.
    static const std::vector<Key>& Saving_Str();
    // What a load does: the list read from the file takes the store's place whole. The store then
    // matches the file, so it holds nothing unsaved.
    static void Replace(std::vector<Key> records);
    // Whether a record was added, changed or deleted since the store last matched the file: a save
    // that failed leaves this set, so the next load keeps the store instead of losing those changes.
    static bool HasUnsavedChanges();
    // What a save that wrote the whole store does.
    static void MarkSaved();
    // Puts back a store taken earlier (its records and whether it held unsaved changes), after other
    // records were looked at through it.
    static void Restore(std::vector<Key> records, bool unsaved);
  };

  static std::string GetSafe(const std::string& key);
  static void Safe(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
};

}  // namespace Core
