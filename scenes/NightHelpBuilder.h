// Builds what teaches a night: night 1's tips, the first time each thing matters, and the pause
// screen's page of how to survive, with the facts the extras gallery has about who this night brings.
#pragma once

#include <array>

struct NightParts;

class NightHelpBuilder {
 public:
  // The tips' preferences, one each: true once the player has seen that tip.
  static constexpr std::array<const char*, 4> kTipPreferences{"Tip monitor", "Tip cameras", "Tip lamp",
                                                              "Tip sound behind"};

  static void Build(NightParts& parts);

 private:
  static void Tips(NightParts& parts);
  static void HowTo(NightParts& parts);
};
