// The nightdesk command: one program for players and testers, one subcommand per tool.
#include <CLI/CLI.hpp>

#include <iostream>

#include "frontends/cli/SaveCommand.h"

int main(int argc, char** argv) {
  CLI::App app{"Night Desk: survive the night in the office, from 00 : 01 AM to 06 : 00 AM."};
  app.require_subcommand(0, 1);
  SaveCommand::Register(app);
  CLI11_PARSE(app, argc, argv);
  if (app.get_subcommands().empty()) std::cout << app.help();
  return 0;
}
