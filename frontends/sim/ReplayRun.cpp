// Prepares the save a replayed night starts from and schedules its inputs.
#include "frontends/sim/ReplayRun.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "game/menu/SupplyDrop.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/SaveFileStore.h"

RunOptions ReplayRun::Options(const Replay& replay, const std::string& saveFolder) {
  if (replay.spareContinue) {
    // A world of its own writes the save, through the same code the menu's supply drop uses. A folder
    // given by the caller may hold a save already: it is loaded first, so the spare joins what is there
    // (and a save that cannot be read is left alone, which the write says).
    engine::World world;
    const std::string path = saveFolder + "/data.json";
    Core::SaveFileStore::Load(path);
    PlayerPrefsSafe::SetInt(SupplyDrop::kSpare, 1);
    const Core::SaveFileStore::WriteResult written = Core::SaveFileStore::Write(path);
    if (!written.ok()) throw std::runtime_error("cannot prepare the replay's save: " + written.error);
  }
  RunOptions options;
  options.scene = replay.scene;
  options.seed = replay.seed;
  options.draws = replay.draws;
  options.actions = replay.inputs;
  options.dataDir = saveFolder;
  return options;
}
