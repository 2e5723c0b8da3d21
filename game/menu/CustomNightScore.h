// Keeps a custom night's best score and its stars when the night is won.
#pragma once

#include "engine/object/Component.h"

class CustomNightScore : public engine::Component {
 public:
  // Preference names: the best score (the sum of the levels of the best custom night won), and the
  // stars for a custom night won with four enemies at 10 and one won with everything at 20.
  static constexpr const char* kBestScore = "CustomBestScore";
  static constexpr const char* kStarFourAtTen = "StarFourAtTen";
  static constexpr const char* kStarAllAtTwenty = "StarAllAtTwenty";

  // The night's score: the sum of its levels.
  int Score = 0;
  // Four or more enemies at level 10 or above.
  bool FourAtTen = false;
  // Every enemy and the random event at level 20.
  bool AllAtTwenty = false;

  void Start() override;
  // Listens to the end of the night after the kill manager: by then its win screen is up.
  void Won();
};
