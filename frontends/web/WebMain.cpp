// The page's program: the game's world on the browser's animation frames, advanced by the real time
// between them, in the folders the page names (Page.js has put the game's data files and the player's
// save in place before this starts).
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "engine/services/Log.h"
#include "engine/services/LogMarkup.h"
#include "engine/services/Platform.h"
#include "scenes/GameBoot.h"

namespace {

// A frame longer than this (the tab was in the background, say) counts as this long.
constexpr double kLongestFrameSeconds = 0.25;

struct Page {
  engine::World* world = nullptr;
  double lastFrameMs = -1;
};

// "--game-data DIR" and "--data-dir DIR", as the native command takes them.
void ApplyOptions(int argc, char** argv, engine::Platform& platform) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--game-data") {
      platform.SetGameDataPath(argv[i + 1]);
    } else if (option == "--data-dir") {
      platform.SetPersistentDataPath(argv[i + 1]);
    } else {
      std::fprintf(stderr, "nightdesk: ignored the unknown page option %s\n", argv[i]);
    }
  }
}

EM_BOOL Frame(double nowMs, void* user) {
  auto* page = static_cast<Page*>(user);
  const double seconds = page->lastFrameMs < 0 ? 0 : (nowMs - page->lastFrameMs) / 1000;
  page->lastFrameMs = nowMs;
  page->world->Advance(engine::Seconds(std::min(seconds, kLongestFrameSeconds)));
  return EM_TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  // The page lives on after main returns: its world, and the frames that drive it, stay.
  // Seeded by the date: the page's own clock starts near zero at every visit.
  static engine::World world(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  static Page page{&world};
  world.log().SetKeepLines(false);
  world.log().SetSink([](const engine::LogLine& line) {
    // The browser's console shows no terminal colours.
    std::printf("%9.3f %s\n", engine::ToSeconds(line.realTime),
                engine::LogMarkup::Render(line.text, engine::LogMarkup::Style::Plain).c_str());
  });
  ApplyOptions(argc, argv, world.platform());
  if (!GameBoot::Start(world)) {
    std::fprintf(stderr, "nightdesk: the game's first scene is missing\n");
    return 1;
  }
  emscripten_request_animation_frame_loop(Frame, &page);
  return 0;
}
