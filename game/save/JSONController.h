// The save controller: loads the save file into the store when created and writes it back on pause,
// focus loss, disable and request, after the pre-save callbacks have put their latest values in.
#pragma once

#include <string>

#include "engine/core/Multicast.h"
#include "engine/core/Routine.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"

namespace Core {

class JSONController : public engine::Component {
 public:
  // Pre-save callbacks: only ever added to, so callbacks of earlier scenes keep running at later saves.
  using del = engine::Multicast<>;

  explicit JSONController(std::string saveFileName = "data.json", float timeSaving = 0.0f);

  std::string SavePath;
  float Time_Saving = 0.0f;

  static del& OnQuiteSave();
  // The controller created most recently; empty once its scene is gone.
  static engine::Handle<JSONController>& singleton();

  // What keeps the game from saving, for the notice that tells the player: the last save failed, or the
  // save file cannot be read and is left as it is (see SaveFileStore).
  enum class Trouble { None, WriteFailed, UnreadableFileKept };
  static Trouble LastTrouble();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnDisable() override;

  // Replaces the store with the file, unless the store holds changes that no save has written yet
  // (a save failed, say): those are kept for the next save instead of lost to the older file. Which
  // file, and what a damaged one means for later saves, is SaveFileStore's.
  void Load_JSON();
  // Never raises: a failure is logged and leaves the previous file whole.
  void Save_JSON();
  // The player's way out of a save file that cannot be read (they chose to start over): the file is
  // moved aside, kept beside it under a dated name, and the store is saved afresh. Nothing happens
  // when the file can be read.
  void StartAfresh();
  // Saves every Time_Saving seconds once started; nothing starts it in the game as shipped.
  engine::Routine Saving_Time();

 private:
  std::string SaveFileName;
};

}  // namespace Core
