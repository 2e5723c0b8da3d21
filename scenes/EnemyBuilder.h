// Builds the night's enemies: their scripts with the night's values, their figures at every place, and
// the markers through which the player's watching, the lamp and the view start their countdowns.
#pragma once

#include "scenes/present/EnemyKind.h"

class CameraBrutan;
class Enemy;
struct EnemyConfig;
struct NightParts;

class EnemyBuilder {
 public:
  static void Build(NightParts& parts);

 private:
  static void Times(Enemy& enemy, const EnemyConfig& config);
  static void Figures(NightParts& parts, CameraBrutan& enemy, present::EnemyKind who, int places);
  // Watching the enemy's camera runs its look countdown; any other view runs its unlook countdown.
  static void WatchedOnCameras(NightParts& parts, CameraBrutan& enemy);
  static void Varnok(NightParts& parts);
  static void Dominik(NightParts& parts);
  static void John(NightParts& parts);
  static void FatBrutan(NightParts& parts);
  static void PictureBrutan(NightParts& parts);
  static void ScaryBrutan(NightParts& parts);
  static void ThinBrutan(NightParts& parts);
  static void ImportantBrutan(NightParts& parts);
  static void Quorrin(NightParts& parts);
  static void GodBrutan(NightParts& parts);
};
