// A parameterised case's name from its own words, so a failing case can be run again by name.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace testnames {

// Letters and digits kept, anything else an underscore (a test name allows no other); "empty" for none.
// A name of digits alone gets a word before it: ctest would read it as the case's index.
inline std::string CaseName(std::string_view words) {
  if (words.empty()) return "empty";
  std::string name(words);
  bool digits = true;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    digits = digits && std::isdigit(static_cast<unsigned char>(c));
  }
  return digits ? "number_" + name : name;
}

}  // namespace testnames
