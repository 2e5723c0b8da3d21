// One record of the save store: a name and its text, both plain strings.
#pragma once

#include <string>

namespace Core {

struct Key {
  std::string key;
  std::string value;

  Key() = default;
  Key(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  bool operator==(const Key&) const = default;
};

}  // namespace Core
