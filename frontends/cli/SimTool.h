// `nightdesk sim`: many nights of some bots, summed up per night as text or JSON, and drawn if asked.
#pragma once

#include <string>

#include "frontends/sim/SimRunner.h"

struct SimToolOptions {
  SimOptions sim;
  bool json = false;  // the summaries as JSON on stdout instead of the text
  std::string plot;   // an .svg or .png to draw the win rates and deaths into; empty: none
};

class SimTool {
 public:
  // 0; 1 with a line on stderr when the nights cannot be played or the plot not drawn.
  static int Run(const SimToolOptions& options);
};
