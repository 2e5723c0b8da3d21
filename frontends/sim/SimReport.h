// A simulation's summaries for people (a table per night) and for machines (JSON).
#pragma once

#include <iosfwd>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "frontends/sim/NightSummary.h"

class SimReport {
 public:
  static void Print(const std::vector<NightSummary>& summaries, std::ostream& out);
  static nlohmann::json Json(const std::vector<NightSummary>& summaries);
};
