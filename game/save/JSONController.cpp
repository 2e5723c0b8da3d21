// The save controller: loads the save file into the store when created and writes it back on pause,
// focus loss, disable and request, after the pre-save callbacks have put their latest values in.
#include "game/save/JSONController.h"

#include <exception>

#include "engine/core/WorldLocal.h"
#include "engine/services/Platform.h"
#include "game/save/SaveFileStore.h"
#include "game/save/SaveLog.h"

namespace Core {
namespace {

struct ControllerStatics {
  JSONController::del onQuiteSave;
  engine::Handle<JSONController> singleton;
  JSONController::Trouble trouble = JSONController::Trouble::None;
};

ControllerStatics& Statics() {
  return engine::WorldLocal<ControllerStatics>();
}

const std::string kSaveError = "{GameLog} => {JSONController} - (<color=red>Error</color>) - Save_JSON -> ";
void SaveFailed(const std::string& why,
                JSONController::Trouble trouble = JSONController::Trouble::WriteFailed) {
  SaveLog::Info(kSaveError + why);
  Statics().trouble = trouble;
}

}  // namespace

JSONController::JSONController(std::string saveFileName, float timeSaving)
    : Time_Saving(timeSaving), SaveFileName(std::move(saveFileName)) {}

JSONController::del& JSONController::OnQuiteSave() {
  return Statics().onQuiteSave;
}

engine::Handle<JSONController>& JSONController::singleton() {
  return Statics().singleton;
}

JSONController::Trouble JSONController::LastTrouble() {
  return Statics().trouble;
}

void JSONController::Awake() {
  SavePath = world().platform().PersistentDataPath() + "/" + SaveFileName;
  Load_JSON();
  singleton() = engine::Handle<JSONController>(this);
}

void JSONController::OnApplicationPause(bool paused) {
  if (paused) Save_JSON();
}

void JSONController::OnApplicationFocus(bool focused) {
  if (!focused) Save_JSON();
}

void JSONController::OnDisable() {
  Save_JSON();
}

void JSONController::Load_JSON() {
  SaveFileStore::Load(SavePath);
  // Told at once rather than at the first save point, which may be a whole night away.
  if (SaveFileStore::KeepsUnreadableFile(SavePath)) Statics().trouble = Trouble::UnreadableFileKept;
}

void JSONController::Save_JSON() {
  try {
    // With no callbacks there is simply nothing to gather: the store is still written.
    OnQuiteSave().Invoke();
    const SaveFileStore::WriteResult written = SaveFileStore::Write(SavePath);
    if (!written.ok()) {
      using Outcome = SaveFileStore::WriteResult::Outcome;
      SaveFailed(written.error, written.outcome == Outcome::KeptUnreadable ? Trouble::UnreadableFileKept
                                                                           : Trouble::WriteFailed);
      return;
    }
    Statics().trouble = Trouble::None;
    SaveLog::Info("Saving Json");
  } catch (const std::exception& failure) {
    SaveFailed(failure.what());
  } catch (...) {
    SaveFailed("unknown failure");
  }
}

void JSONController::StartAfresh() {
  if (!SaveFileStore::KeepsUnreadableFile(SavePath)) return;
  if (const std::string error = SaveFileStore::SetAside(SavePath); !error.empty()) {
    SaveFailed("cannot move " + SavePath + " aside: " + error, Trouble::UnreadableFileKept);
    return;
  }
  Save_JSON();
}

engine::Routine JSONController::Saving_Time() {
  if (Time_Saving == 0.0f) co_await engine::NextFrame{};
  for (;;) {
    // A period of zero would save in a tight loop within one frame; once a frame is the least.
    if (Time_Saving > 0.0f) {
      co_await engine::WaitForSeconds{Time_Saving};
    } else {
      co_await engine::NextFrame{};
    }
    Save_JSON();
    SaveLog::Info("Save Corut");
  }
}

}  // namespace Core
