// Adds up a simulation's nights per bot and night.
#include "frontends/sim/NightSummary.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Linear interpolation between the closest ranks.
double Quantile(const std::vector<double>& sorted, double q) {
  // Fractional rank from 0 to size - 1: four values at q = 0.25 give 0.75, so the result lies
  // three quarters of the way from the first value to the second. The list must be sorted and not
  // empty, since size() - 1 would wrap around; SpreadOf returns early for that.
  const double at = q * static_cast<double>(sorted.size() - 1);
  const auto low = static_cast<std::size_t>(std::floor(at));
  // Keeps the upper rank inside the list when q is 1 or there is a single value.
  const std::size_t high = std::min(low + 1, sorted.size() - 1);
  return sorted[low] + (sorted[high] - sorted[low]) * (at - static_cast<double>(low));
}

NightSummary::Spread SpreadOf(std::vector<double> values) {
  NightSummary::Spread spread;
  spread.count = static_cast<int>(values.size());
  if (values.empty()) return spread;
  std::sort(values.begin(), values.end());
  spread.min = values.front();
  spread.q1 = Quantile(values, 0.25);
  spread.median = Quantile(values, 0.5);
  spread.q3 = Quantile(values, 0.75);
  spread.max = values.back();
  return spread;
}

void WilsonInterval(NightSummary& s) {
  if (s.played == 0) return;
  s.winRate = static_cast<double>(s.won) / s.played;
  std::tie(s.winLow, s.winHigh) = NightSummary::Interval95(s.won, s.played);
}

// 03 : 15 AM gives 3; a clock moved past the end of the night reads 6.
std::size_t HourOf(engine::DateTime clock) {
  // The cap keeps the index into deathHour at 6 or below.
  return static_cast<std::size_t>(std::min(6, clock.Hour()));
}

void Add(NightSummary& s, const RunResult& run, std::vector<double>& deathTimes, std::vector<double>& lengths,
         std::vector<double>& entityKills) {
  ++s.played;
  for (const RunResult::Kill& kill : run.kills) {
    ++s.kills[std::string(present::NameOf(kill.killer))];
    if (kill.killer == present::EnemyKind::Entity) entityKills.push_back(kill.at);
  }
  for (double lifted : run.continues) {
    ++s.continued;
    // Kills are stored in time order, so the first one later than the continue is the one that
    // followed it.
    const auto next = std::find_if(run.kills.begin(), run.kills.end(),
                                   [&](const RunResult::Kill& k) { return k.at > lifted; });
    if (next != run.kills.end() &&
        next->at - lifted < NightSummary::kSafeSeconds + NightSummary::kSoonSeconds)
      ++s.killedSoonAfterContinue;
  }
  if (run.outcome == RunResult::Outcome::Won) {
    ++s.won;
    lengths.push_back(run.endTime);
    return;
  }
  // Nights that ended neither won nor killed still count as played, so they lower the win rate
  // without adding a death.
  if (run.outcome != RunResult::Outcome::Killed || run.kills.empty()) return;
  // Earlier kills were lifted by a continue; the last one ended the night. Kills counts them all,
  // deaths only this one.
  const RunResult::Kill& fatal = run.kills.back();
  ++s.deaths[std::string(present::NameOf(fatal.killer))];
  deathTimes.push_back(fatal.at);
  ++s.deathHour[HourOf(fatal.clock)];
}

}  // namespace

// Wilson score interval, which keeps a width even at the extremes: 0 hits in 10 trials gives about
// 0 to 0.28. Without trials nothing is known, hence the full 0 to 1.
std::pair<double, double> NightSummary::Interval95(int hits, int trials) {
  if (trials <= 0) return {0, 1};
  constexpr double z = 1.959963984540054;
  const double n = trials;
  const double p = hits / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<NightSummary> NightSummary::Of(const SimOptions& options, const std::vector<SimNight>& nights) {
  std::vector<NightSummary> summaries;
  // A bot is matched by its index in the options, not its label. A pair without nights still gets
  // its summary, with nothing played.
  for (std::size_t bot = 0; bot < options.bots.size(); ++bot) {
    for (int night : options.nights) {
      NightSummary s;
      s.bot = options.bots[bot].Label();
      s.night = night;
      std::vector<double> deathTimes, lengths, entityKills;
      for (const SimNight& played : nights) {
        if (played.bot == bot && played.night == night)
          Add(s, played.result, deathTimes, lengths, entityKills);
      }
      WilsonInterval(s);
      s.deathTime = SpreadOf(std::move(deathTimes));
      s.wonLength = SpreadOf(std::move(lengths));
      s.entityKillTime = SpreadOf(std::move(entityKills));
      summaries.push_back(std::move(s));
    }
  }
  return summaries;
}
