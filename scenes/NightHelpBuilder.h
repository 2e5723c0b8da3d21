// Builds what teaches a night: night 1's tips, the first time each thing matters; every enemy's tip, the
// first time it appears in the player's game; and the pause screen's page of how to survive, with the
// facts and pictures the extras gallery has about who this night brings.
#pragma once

#include <array>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

class NightTips;
struct NightParts;

class NightHelpBuilder {
 public:
  // The tips' preferences, one each: true once the player has seen that tip.
  static constexpr std::array<const char*, 4> kTipPreferences{"Tip monitor", "Tip cameras", "Tip lamp",
                                                              "Tip sound behind"};

  // The preference of the tip about the enemy of FactPages key `key` ("Tip Varnok").
  static std::string EnemyTipPreference(const char* key);

  static void Build(NightParts& parts);

 private:
  static void Teaching(NightParts& parts, engine::GameObject& holder, NightTips& tips);
  static void EnemyTips(NightParts& parts, engine::GameObject& holder, NightTips& tips);
  static void HowTo(NightParts& parts);
};
