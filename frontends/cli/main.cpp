// The nightdesk command: one program for players and testers, one subcommand per tool.
#include <CLI/CLI.hpp>

#include <iostream>

#include "frontends/cli/DemoCommand.h"
#include "frontends/cli/RunCommand.h"
#include "frontends/cli/SaveCommand.h"
#ifdef NIGHTDESK_DESKTOP
#include "frontends/desktop/play/DesktopCommand.h"
#endif

int main(int argc, char** argv) {
  CLI::App app{"Night Desk: survive the night in the office, from 00 : 01 AM to 06 : 00 AM."};
  app.require_subcommand(0, 1);
  SaveCommand::Register(app);
  DemoCommand::Register(app);
  RunCommand::Register(app);
#ifdef NIGHTDESK_DESKTOP
  DesktopCommand::Register(app);
#endif
  CLI11_PARSE(app, argc, argv);
#ifdef NIGHTDESK_DESKTOP
  if (app.get_subcommands().empty()) return DesktopCommand::RunGame();
#endif
  // Until the game itself lands, the command with no subcommand runs the demo.
  if (app.get_subcommands().empty()) return DemoCommand::Run(std::cout);
  return 0;
}
