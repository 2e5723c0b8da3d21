// The base of the enemies that stand at camera places: their figures, where they stand, and the draw of a
// place.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/enemies/Enemies.h"
#include "game/enemies/Enemy.h"

namespace engine {
class GameObject;
}  // namespace engine

class EnemyPlace;

// Place 0 is the office, place i the camera feed i. The draw picks from places 1 to n - 2 (n the number
// of figures) and must find a place other than the current one, so a camera enemy needs at least four.
class CameraBrutan : public Enemy {
 public:
  static constexpr int kMinPlaces = 4;

  // Element i is the enemy's figure at place i.
  std::vector<engine::GameObject*> BrutOnCameras;

  // First-frame setup: Activate, Spawn := SpawnBrut, a spawn routine, KillBrut into KillEnemy.
  void Iniz();
  // The shared spawn step; every override runs it.
  virtual void SpawnBrut();
  // Leaving: hides the figure where the enemy stands.
  virtual void KillBrut();

 protected:
  // Hide the figure at lastPosBrut, draw a new place, lag the feed if the player watches it.
  void SpawnStep();
  // Too few places to draw from is a scene-data error: the enemy then stays away, with a log line.
  bool EnoughPlaces();

  engine::GameObject* Figure(int place) const;
  void ShowFigure(int place, bool shown) const;
  // The threat check's place i, or null when there is no check or no such place.
  static EnemyPlace* PlaceAt(int place);
  static void MarkPlace(bool EnemyPlace::*flag, int place, bool present);
  static bool Watched(int place);
  // The camera lag of the running night, if there is one; the action is dropped if this enemy is gone.
  void LagCamera(float time, std::function<void()> action = {});
  // A drive-off's lag: the figure at lastPosBrut (read when the lag ends) goes, unless the office figure
  // is kept for its own leaving animation.
  void HideAfterLag(bool keepOfficeFigure);

  // One move on: lag the feed being left, spawn again, log the move.
  void MoveOn(std::string_view moveLine, bool restartUnlook);
  // The end of an approach: back to no moves, and a new spawn delay.
  void StartOver();
  void KillPlayer(Enemies::Enemy kind) const;
  void LogSpawn(std::string_view line) const;
  // Showing up at randpos: the figure there, the threat check's flag (when given), lastPosBrut, a check
  // soon after reaching the office, and the spawn line.
  void Arrive(bool EnemyPlace::*flag, std::string_view spawnLine);
  // The threat check, run through the delayed invocation "Check" after an arrival.
  void Check();
  void CheckSoon();

  int lastPosBrut = 0;
  int lastMoves = 0;
  int randpos = 0;

 private:
  bool placesReported = false;
};
