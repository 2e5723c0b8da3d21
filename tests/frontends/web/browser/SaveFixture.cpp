// A save that has reached a night, for the browser tests to put in the page's IndexedDB:
// `nightdesk_save_fixture FOLDER NIGHT` writes FOLDER/data.json as the game would after winning the
// night before (run under node, as every program of the browser build is); `won` after it: the fifth
// night won too, so the menu offers the custom night.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/SaveFileStore.h"

int main(int argc, char** argv) {
  const bool won = argc == 4 && std::string(argv[3]) == "won";
  const int night = argc == 3 || won ? std::atoi(argv[2]) : 0;
  if (night < 1 || night > 5) {
    std::fprintf(stderr, "usage: nightdesk_save_fixture FOLDER NIGHT (1 to 5) [won]\n");
    return 2;
  }
  engine::World world;
  PlayerPrefsSafe::SetInt("currentNight", night);
  if (won) PlayerPrefsSafe::SetInt("GameWin", 1);
  const auto written = Core::SaveFileStore::Write(std::string(argv[1]) + "/data.json");
  if (!written.ok()) {
    std::fprintf(stderr, "nightdesk_save_fixture: %s\n", written.error.c_str());
    return 1;
  }
  return 0;
}
