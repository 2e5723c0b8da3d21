// Camera places and the per-world enemy registry with its static presence flags.
#include "game/night/EnemyPlace.h"

#include "engine/core/WorldLocal.h"
#include "game/enemies/Enemy.h"
#include "game/night/StaticReset.h"

namespace {

// Keeps one set of enemy handles and presence flags per world, shared by all places in it. The
// static accessors return references into that set, so callers read and write it directly. Camera
// changes combine a place's own flag with the shared Varnok handle, and the reset callback
// registered at start empties the set.
struct EnemyPlaceState {
  bool activeImportantBrutan = false;
  bool activePictureBrutan = false;
  bool activeQuorrin = false;
  engine::Handle<Enemy> varnok;
  engine::Handle<Enemy> dominik;
  engine::Handle<Enemy> john;
  engine::Handle<Enemy> scaryBrutan;
  engine::Handle<Enemy> importantBrutan;
  engine::Handle<Enemy> pictureBrutan;
  engine::Handle<Enemy> quorrin;
};

EnemyPlaceState& State() {
  return engine::WorldLocal<EnemyPlaceState>();
}

}  // namespace

bool& EnemyPlace::Active_ImportantBrutan() {
  return State().activeImportantBrutan;
}
bool& EnemyPlace::Active_pictureBrutan() {
  return State().activePictureBrutan;
}
bool& EnemyPlace::Active_Quorrin() {
  return State().activeQuorrin;
}

engine::Handle<Enemy>& EnemyPlace::varnok() {
  return State().varnok;
}
engine::Handle<Enemy>& EnemyPlace::dominik() {
  return State().dominik;
}
engine::Handle<Enemy>& EnemyPlace::john() {
  return State().john;
}
engine::Handle<Enemy>& EnemyPlace::scaryBrutan() {
  return State().scaryBrutan;
}
engine::Handle<Enemy>& EnemyPlace::importantBrutan() {
  return State().importantBrutan;
}
engine::Handle<Enemy>& EnemyPlace::pictureBrutan() {
  return State().pictureBrutan;
}
engine::Handle<Enemy>& EnemyPlace::quorrin() {
  return State().quorrin;
}

void EnemyPlace::Start() {
  // The callback is bound to this object, so each place registers its own; repeated runs only
  // clear the same slots again.
  StaticReset::Register(engine::Callback<>::Bind(this, &EnemyPlace::ResetStatic));
}

void EnemyPlace::ChangeEnemyPlace() {
  if (!Active_Varnok) return;
  // An empty slot, as after a reset, gives null and the camera change passes without effect.
  if (Enemy* enemy = varnok().Get()) enemy->StartLook();
}

void EnemyPlace::UnChangeEnemyPlace() {
  // The flag is read afresh on leaving, whether or not StartLook ran earlier.
  if (!Active_Varnok) return;
  if (Enemy* enemy = varnok().Get()) enemy->StartUnLook();
}

void EnemyPlace::ResetStatic() {
  john().Reset();
  dominik().Reset();
  varnok().Reset();
  scaryBrutan().Reset();
  importantBrutan().Reset();
  pictureBrutan().Reset();
  quorrin().Reset();
  Active_ImportantBrutan() = false;
  Active_pictureBrutan() = false;
  Active_Quorrin() = false;
}
