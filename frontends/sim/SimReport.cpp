// Writes the summaries as text lines and as JSON.
#include "frontends/sim/SimReport.h"

#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

// Turns night summaries into text lines for a reader or a JSON array for a program. Print goes
// through the summaries in the order given and leans on the small helpers for percentages, killer
// counts and spreads, which write "none" where there is nothing to show. Json keeps the raw shares
// and seconds, so rounding and unit changes happen in the text alone.
std::string Percent(double share) {
  return fmt::format("{:.1f} %", 100 * share);
}

// The map iterates in name order, so equal counts always print alike: John 3 and Varnok 5 give
// "John 3, Varnok 5".
std::string Counts(const std::map<std::string, int>& counts) {
  std::string text;
  for (const auto& [who, count] : counts)
    text += fmt::format("{}{} {}", text.empty() ? "" : ", ", who, count);
  return text.empty() ? "none" : text;
}

std::string SpreadText(const NightSummary::Spread& s, double unit) {
  if (s.count == 0) return "none";
  return fmt::format("median {:.1f}, quartiles {:.1f} to {:.1f}, from {:.1f} to {:.1f}", s.median / unit,
                     s.q1 / unit, s.q3 / unit, s.min / unit, s.max / unit);
}

// The count goes along so that a reader can tell an empty spread from one whose values are really
// zero.
nlohmann::json SpreadJson(const NightSummary::Spread& s) {
  return {{"count", s.count},   {"min", s.min}, {"q1", s.q1},
          {"median", s.median}, {"q3", s.q3},   {"max", s.max}};
}

}  // namespace

void SimReport::Print(const std::vector<NightSummary>& summaries, std::ostream& out) {
  for (const NightSummary& s : summaries) {
    const std::string night =
        s.night == SimOptions::kCustomNight ? std::string("Custom night") : fmt::format("Night {}", s.night);
    out << fmt::format("{} · {} · {} nights\n", night, s.bot, s.played);
    out << fmt::format("  won {} ({}, 95 % interval {} to {})\n", s.won, Percent(s.winRate),
                       Percent(s.winLow), Percent(s.winHigh));
    out << fmt::format("  deaths: {}\n", Counts(s.deaths));
    if (s.continued > 0)
      out << fmt::format(
          "  all kills: {}; continued {}, of which the next kill came within {} s of the safe {} s: {}\n",
          Counts(s.kills), s.continued, NightSummary::kSoonSeconds, NightSummary::kSafeSeconds,
          s.killedSoonAfterContinue);
    out << fmt::format("  death at (s into the night): {}\n", SpreadText(s.deathTime, 1));
    std::string hours;
    // The index is the hour itself, so hours without deaths are skipped but not renumbered: 4
    // deaths at index 3 print as "03 AM 4".
    for (std::size_t h = 0; h < s.deathHour.size(); ++h) {
      if (s.deathHour[h] > 0)
        hours += fmt::format("{}{:02} AM {}", hours.empty() ? "" : ", ", h, s.deathHour[h]);
    }
    out << fmt::format("  clock at death: {}\n", hours.empty() ? "none" : hours);
    out << fmt::format("  won nights last (min): {}\n", SpreadText(s.wonLength, 60));
    if (s.entityKillTime.count > 0)
      out << fmt::format("  the random event killed at (s): {}\n", SpreadText(s.entityKillTime, 1));
  }
}

nlohmann::json SimReport::Json(const std::vector<NightSummary>& summaries) {
  // Starting from an explicit array makes an empty list of summaries come out as [] and not as
  // null.
  nlohmann::json all = nlohmann::json::array();
  for (const NightSummary& s : summaries) {
    all.push_back({{"night", s.night},
                   {"bot", s.bot},
                   {"played", s.played},
                   {"won", s.won},
                   {"winRate", s.winRate},
                   {"winInterval95", {s.winLow, s.winHigh}},
                   {"deaths", s.deaths},
                   {"kills", s.kills},
                   {"deathSeconds", SpreadJson(s.deathTime)},
                   {"deathHour", s.deathHour},
                   {"wonSeconds", SpreadJson(s.wonLength)},
                   {"entityKillSeconds", SpreadJson(s.entityKillTime)},
                   {"continued", s.continued},
                   {"killedSoonAfterContinue", s.killedSoonAfterContinue}});
  }
  return all;
}
