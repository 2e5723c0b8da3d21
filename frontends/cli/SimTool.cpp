// Runs the simulation, prints its report and hands the report to the plotting program beside this one.
#include "frontends/cli/SimTool.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "frontends/cli/SiblingProgram.h"
#include "frontends/sim/NightSummary.h"
#include "frontends/sim/SimReport.h"

// Plays the simulated nights, prints their summaries as text or JSON, and can pass the same
// summaries to a separate plotting program. Run turns the nights into summaries and those into one
// JSON report, which it hands to DrawPlot when a plot is wanted. DrawPlot starts the plotter,
// feeds it through a pipe and waits for it to end; an empty string means success, anything else is
// the error text that Run prints.
extern char** environ;

namespace {

// nightdesk-plot reads the report on its standard input; its libraries (Cairo, and X11 under it) are
// loaded by it alone, never by the headless tools.
std::string DrawPlot(const std::string& program, const std::string& report, const std::string& out) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::string("pipe: ") + std::strerror(errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  std::string programArg = program, outArg = out;
  char* argv[] = {programArg.data(), outArg.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[0]);
  if (spawned != 0) {
    close(pipeEnds[1]);
    return fmt::format("cannot start {}: {}", program, std::strerror(spawned));
  }
  // A plotter that stops reading early must not take this process with it.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  std::size_t written = 0;
  while (written < report.size()) {
    const ssize_t n = write(pipeEnds[1], report.data() + written, report.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  close(pipeEnds[1]);
  sigaction(SIGPIPE, &previous, nullptr);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the plot was not drawn (" + program + " failed)";
  return {};
}

}  // namespace

int SimTool::Run(const SimToolOptions& options) {
  // Whether a plot can be drawn at all is known before the nights are played.
  std::string plotter;
  if (!options.plot.empty()) {
    std::string error;
    plotter = SiblingProgram::Path("nightdesk-plot", error);
    if (plotter.empty()) {
      std::cerr << "nightdesk sim: " << error << "\n";
      return 1;
    }
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<SimNight> nights;
  try {
    nights = SimRunner::Run(options.sim);
  } catch (const std::runtime_error& failure) {
    std::cerr << "nightdesk sim: " << failure.what() << "\n";
    return 1;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::vector<NightSummary> summaries = NightSummary::Of(options.sim, nights);
  const nlohmann::json report = SimReport::Json(summaries);
  if (options.json) {
    std::cout << report.dump(2) << "\n";
  } else {
    SimReport::Print(summaries, std::cout);
    std::cout << fmt::format("{} nights in {:.1f} s on {} threads\n", nights.size(), seconds,
                             SimRunner::Jobs(options.sim));
  }
  if (options.plot.empty()) return 0;
  if (const std::string error = DrawPlot(plotter, report.dump(), options.plot); !error.empty()) {
    std::cerr << "nightdesk sim: " << error << "\n";
    return 1;
  }
  return 0;
}
