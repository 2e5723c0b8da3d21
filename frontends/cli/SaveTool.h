// `nightdesk save show|get|set`: looks at and changes the save file through the game's own preference code.
#pragma once

#include <string>

#include "frontends/cli/ExitCode.h"

struct SaveToolOptions {
  enum class Command { Show, Get, Set };
  Command command = Command::Show;
  std::string dataDir;  // empty: the game's own data folder
  std::string name;
  std::string type;  // one of KnownPreferences' type names; the command line has checked it
  std::string value;
};

class SaveTool {
 public:
  // Prints what was asked on stdout. `get` and `set` take only the game's own preferences (ScenePreferences),
  // as the type they are stored as, and `set` only a value the game can use; a refusal or a failed
  // write prints one line on stderr saying why and gives its exit code (ExitCode::kRefused for the name,
  // type or value, ExitCode::kFailed for the file).
  static int Run(const SaveToolOptions& options);
};
