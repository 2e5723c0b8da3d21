// Ends the night either way: kill screens, the continue with its safe mode, the win, and the camera lag.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "game/enemies/Enemies.h"
#include "game/night/NightEvent.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
}  // namespace engine

class KillerManager : public engine::Component {
 public:
  engine::AudioSource* LagCameraSound = nullptr;
  engine::AudioSource* WinSound = nullptr;
  engine::AudioSource* BackGroundSound = nullptr;
  engine::AudioSource* HistorySound = nullptr;
  // The kill screens in screen order: Varnok, John, Quorrin, Dominik, Entity.
  std::vector<engine::GameObject*> PanelKill;
  engine::GameObject* PanelWin = nullptr;
  engine::GameObject* ScreenBackGround = nullptr;  // the monitor picture, hidden during a lag
  engine::Image* BrutOnKill = nullptr;
  engine::Image* BrutOnKillStand = nullptr;
  std::string SpriteFatBrut;
  std::string SpriteScaryBrut;
  std::string SpritePictureBrut;
  std::string SpriteGodBrut;
  static engine::Handle<KillerManager>& singleton();
  // Every kill, continue and win of this world's nights, in order. Kept for the world's life (a tool
  // that follows the nights listens once), so the hub does not clear it.
  static engine::Multicast<const NightEvent&>& Events();
  // A kill screen or the win screen is up.
  bool gamePanelActive = false;

  void Start() override;
  void OnDestroy() override;

  // Ignored while a screen is up or during the safe mode after a continue. The night stands still
  // under the kill screen (its game time is held) until the continue.
  void Kill(Enemies::Enemy EnemyType);
  // The continue: acts only while a kill screen is up.
  void UnKill();
  // Ignored once a screen is up; the safe mode does not block it.
  void Win();
  // At the monitor, blanks the picture for `time` seconds and then runs KillVoid; away from it, runs
  // KillVoid at once. KillVoid may be empty; a weak one is skipped once its object is gone.
  void LagCamera(float time, engine::Callback<> KillVoid = {});

  // The kill screen index of a kind, or -1 for a kind that has none.
  static int KillPanelIndex(Enemies::Enemy EnemyType);

 private:
  void SpawnKillScrim(Enemies::Enemy EnemyType);
  void SafeModTurn();
  engine::Routine LagCameraEffect(float time, engine::Callback<> KillVoid);
  static void SetPanelActive(const std::vector<engine::GameObject*>& panels, int index, bool active);
  void FadeVolume(engine::AudioSource* source, float to);
  // The kill screen's hold on the world's time; the world keeps it, so the hub's reset and the manager
  // see one state.
  static void HoldNight(bool hold);
  static void Raise(NightEvent::Kind kind, Enemies::Enemy killer = {});

  bool SafeMod = false;
  int killpanelnum = 0;
  bool killScreenUp = false;
};
