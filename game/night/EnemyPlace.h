// One place an enemy can stand (the office or a camera), and the registry through which enemies are reached.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Handle.h"

class Enemy;

class EnemyPlace : public engine::Component {
 public:
  // Who stands here now; set by the roaming enemies as they move.
  bool Active_Varnok = false;
  bool Active_Dominik = false;
  bool Active_John = false;

  static bool& Active_ImportantBrutan();
  static bool& Active_pictureBrutan();
  static bool& Active_Quorrin();

  // The registry: each of these enemies puts itself in its slot when it starts. Slots hold the base
  // class, so this file needs none of the concrete enemies.
  static engine::Handle<Enemy>& varnok();
  static engine::Handle<Enemy>& dominik();
  static engine::Handle<Enemy>& john();
  static engine::Handle<Enemy>& scaryBrutan();
  static engine::Handle<Enemy>& importantBrutan();
  static engine::Handle<Enemy>& pictureBrutan();
  static engine::Handle<Enemy>& quorrin();

  void Start() override;

  // This place's camera has just been chosen / left: watching Varnok counters him.
  void ChangeEnemyPlace();
  void UnChangeEnemyPlace();

 private:
  // Clears the registry and the static flags; the instance flags stay.
  void ResetStatic();
};
