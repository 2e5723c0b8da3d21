// The custom night's level table (data/custom.json): what each level of each enemy means.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenes/CustomLevels.h"
#include "scenes/NightConfig.h"

class CustomNightTable {
 public:
  static constexpr const char* kSceneName = "CustomNight";

  // Builds the custom night at `levels` from the table's text and the nights document. A bad entry of
  // the table (or an enemy whose values at its level do not pass the night's checks) leaves that enemy
  // with its values from the base night, with one line in `problems` each; only a base night that
  // cannot be read leaves no night (its errors in `problems`).
  static NightConfigResult Build(std::string_view tableText, std::string_view nightsText,
                                 const CustomLevels& levels);
  // The same from <dataDir>/custom.json and <dataDir>/nights.json.
  static NightConfigResult Load(const std::string& dataDir, const CustomLevels& levels);
};
