// nightdesk-plot: draws the report `nightdesk sim` writes on its standard input into the file named.
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "frontends/sim/plot/SimPlot.h"

// Reads a report from standard input, checks it in stages and draws it only once each check has
// passed, returning 2 for a wrong call or a refused report and 1 when drawing gives an error.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: nightdesk-plot OUT.svg|OUT.png < report.json\n";
    return 2;
  }
  std::string text;
  if (!SimPlot::ReadReport(stdin, text)) {
    std::cerr << "nightdesk-plot: the report on standard input cannot be read or is longer than "
              << SimPlot::kMaxReportBytes / (1024 * 1024) << " MiB, which no simulation's is\n";
    return 2;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // catches.
  const nlohmann::json report = nlohmann::json::parse(text, nullptr, false);
  if (report.is_discarded() || !report.is_array()) {
    std::cerr << "nightdesk-plot: the report on standard input is not a simulation's JSON\n";
    return 2;
  }
  if (const std::string problem = SimPlot::Check(report); !problem.empty()) {
    std::cerr << "nightdesk-plot: " << problem << "\n";
    return 2;
  }
  if (const std::string error = SimPlot::Draw(report, argv[1]); !error.empty()) {
    std::cerr << "nightdesk-plot: " << error << "\n";
    return 1;
  }
  return 0;
}
