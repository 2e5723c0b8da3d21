// nightdesk: the headless tools and the screenshots run here, without the window's libraries; the game
// in a window is handed to nightdesk-window, which stands beside this program.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "frontends/cli/CommandLine.h"
#include "frontends/cli/ScreenshotTool.h"
#include "frontends/cli/SiblingProgram.h"
#include "frontends/render/RenderQuality.h"

namespace {

// Replaces this process with the window's executable, given the same arguments (which it parses again,
// with the renderer's own checks). Found beside this program, never on the PATH.
[[maybe_unused]] int OpenWindow(char** argv) {
  std::string error;
  const std::string window = SiblingProgram::Path("nightdesk-window", error);
  if (window.empty()) {
    std::cerr << "nightdesk: " << error << "\n";
    return 1;
  }
  execv(window.c_str(), argv);
  std::cerr << "nightdesk: cannot start the window's program " << window << ": " << std::strerror(errno)
            << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  WindowSide window;
  window.screenshot = ScreenshotTool::Take;
  window.highestQuality = render::RenderQuality::Highest();
#ifdef NIGHTDESK_WINDOW
  window.play = [argv](const WindowOptions&) { return OpenWindow(argv); };
#endif
  return CommandLine::Run(argc, argv, window);
}
