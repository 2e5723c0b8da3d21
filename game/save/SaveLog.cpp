// Where the save code writes its lines: the current world's log, or nowhere when no world exists.
#include "game/save/SaveLog.h"

#include "engine/core/World.h"
#include "engine/services/Log.h"

namespace Core {

void SaveLog::Info(std::string_view text) {
  if (engine::World* world = engine::World::CurrentOrNull()) world->log().Info(text);
}

void SaveLog::Error(std::string_view text) {
  if (engine::World* world = engine::World::CurrentOrNull()) world->log().Error(text);
}

}  // namespace Core
