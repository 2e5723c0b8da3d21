// What the nights of one bot on one night add up to: wins with their interval, deaths, times, lengths.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontends/sim/SimRunner.h"

struct NightSummary {
  // The smallest, the quartiles and the largest of some seconds; all 0 without any.
  struct Spread {
    double min = 0, q1 = 0, median = 0, q3 = 0, max = 0;
    int count = 0;
  };

  std::string bot;
  int night = 0;
  int played = 0;
  int won = 0;
  double winRate = 0;
  double winLow = 0;  // the 95 % interval of the win rate (Wilson's)
  double winHigh = 0;
  // The kill that ended each lost night, by killer; every kill, the continued ones too.
  std::map<std::string, int> deaths;
  std::map<std::string, int> kills;
  Spread deathTime;                // seconds into the night of the kill that ended it
  std::array<int, 7> deathHour{};  // the clock's hour then: 00 .. 05 AM, and 06 or later
  Spread wonLength;                // seconds a won night took
  Spread entityKillTime;           // seconds into the night of each of the random event's kills
  int continued = 0;               // kills a continue lifted
  // ... and of those, the ones whose next kill came within kSoonSeconds after the safe seconds.
  int killedSoonAfterContinue = 0;

  static constexpr double kSafeSeconds = 5;
  static constexpr double kSoonSeconds = 1.5;

  // Wilson's score interval at 95 % of `hits` in `trials`: sound near 0 % and 100 %, where the normal
  // one runs out of [0, 1]. [0, 1] without trials.
  static std::pair<double, double> Interval95(int hits, int trials);
  // One summary per bot and night, in the order of the options.
  static std::vector<NightSummary> Of(const SimOptions& options, const std::vector<SimNight>& nights);
};
