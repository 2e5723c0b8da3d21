// The page's program, top to bottom: read where the page keeps things (Page.js has put the game's data
// files, the font and the player's save in place before this starts), open the game, then hand every
// animation frame to it. The page lives on after main returns: its game, and the frames that drive it,
// stay.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>

#include "frontends/web/PageGame.h"
#include "frontends/web/PageOptions.h"

namespace {

web::PageGame game;

EM_BOOL Frame(double nowMs, void*) {
  game.Frame(nowMs);
  return EM_TRUE;
}

}  // namespace

// The page's state for its tests, as one line of JSON (Page.js reads it as Module.pageState()).
extern "C" EMSCRIPTEN_KEEPALIVE const char* nightdesk_page_state() {
  static std::string state;
  state = game.State();
  return state.c_str();
}

int main(int argc, char** argv) {
  std::string error;
  if (!game.Open(web::PageOptions::Parse(argc, argv), error)) {
    std::fprintf(stderr, "nightdesk: %s\n", error.c_str());
    return 1;
  }
  emscripten_request_animation_frame_loop(Frame, nullptr);
  return 0;
}
