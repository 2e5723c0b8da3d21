// A number a person types, with the range it must lie in, said in plain words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The tools' options and the actions of a run take numbers from the command line. A number out of all
// proportion (a frame rate of 1e9, a wait of 1e300) would run for hours, and NaN passes every "less
// than" check; so each number has a range, and the text must be a finite number within it.
struct NumberRange {
  double min = 0;
  double max = 0;
  const char* unit = "";  // "seconds", "frames per second"; empty for a plain number
  bool whole = false;     // digits only, no point or exponent

  // The number the text holds when it is one within the range.
  std::optional<double> Read(std::string_view text) const;
  // "a number from 0.001 to 60 (seconds)", "a whole number from 1 to 12".
  std::string Words() const;
};
