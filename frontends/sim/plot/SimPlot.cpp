// Two panels drawn with Cairo: win rate by night (a line per bot, with its 95 % interval), and the share
// of nights lost to each killer (a stacked bar per bot and night).
#include "frontends/sim/plot/SimPlot.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "frontends/sim/plot/PlotFile.h"

namespace {

// Cairo counts these in points for an SVG and in pixels for a PNG.
constexpr double kWidth = 1200, kHeight = 520;
constexpr double kTop = 70, kBottom = 420;  // the panels' plotting area, top to bottom
// The x of each panel's left and right edge.
constexpr double kLeftPanel[2] = {70, 560};
constexpr double kRightPanel[2] = {680, 1170};

struct Rgb {
  double r, g, b;
};

// Taken by the bot's index modulo the table's size, so a ninth bot shares the first one's colour.
constexpr Rgb kBotColours[] = {{0.13, 0.47, 0.71}, {0.85, 0.37, 0.01}, {0.17, 0.63, 0.17},
                               {0.58, 0.40, 0.74}, {0.55, 0.34, 0.29}, {0.89, 0.47, 0.76},
                               {0.50, 0.50, 0.50}, {0.74, 0.74, 0.13}};

// Killers without a colour of their own share the last one, and can then be told apart only by
// their order in the stack.
Rgb KillerColour(std::string_view killer) {
  if (killer == "Varnok") return {0.80, 0.15, 0.15};
  if (killer == "Dominik") return {0.95, 0.55, 0.10};
  if (killer == "John") return {0.20, 0.45, 0.80};
  if (killer == "Quorrin") return {0.10, 0.60, 0.60};
  if (killer == "Entity") return {0.45, 0.45, 0.45};
  return {0.70, 0.70, 0.60};
}

void SetColour(cairo_t* cr, Rgb c) {
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

// Draws in the current colour with the baseline at y. alignX is the part of the text's width that
// lies left of x: 0 starts at x, 0.5 centres on it, 1 ends there. A text 40 wide at x = 62 with
// alignX 1 starts at 22.
void Text(cairo_t* cr, double x, double y, const std::string& text, double size, double alignX = 0) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  cairo_move_to(cr, x - extents.x_advance * alignX, y);
  cairo_show_text(cr, text.c_str());
}

// One bot's night as the panels draw it.
struct Entry {
  double played = 1;
  double winRate = 0;
  double winLow = 0, winHigh = 0;
  std::map<std::string, double> deaths;  // lost nights by killer
};

// Nights are sorted once read, bots keep the order in which the report first names them, and the
// set keeps killers sorted by name. A bot's index picks its colour, offset and legend place in
// both panels.
struct Data {
  std::vector<int> nights;
  std::vector<std::string> bots;
  std::set<std::string> killers;
  // By bot and night.
  std::map<std::pair<std::string, int>, Entry> entries;
};

// A refusal of entry `index` (from 1) of the report: "entry 2: played is not a whole number from 1".
std::string Refusal(std::size_t index, std::string_view field, std::string_view what) {
  return fmt::format("entry {}: {} is not {}", index, field, what);
}

// The entry's field as a number within [low, high] (a whole one when `whole`); not-a-number never is.
std::optional<double> NumberOf(const nlohmann::json& entry, const char* field, double low, double high,
                               bool whole = false) {
  const auto found = entry.find(field);
  if (found == entry.end() || !found->is_number() || (whole && !found->is_number_integer())) return std::nullopt;
  const double value = found->get<double>();
  if (!(value >= low && value <= high)) return std::nullopt;
  return value;
}

// One entry as `nightdesk sim --json` writes it, or why it is not one. Every number is checked against
// the others (won of played, the interval around the rate, deaths of the nights lost), so that a chart
// is never drawn from a report that cannot be.
std::string EntryOf(const nlohmann::json& entry, std::size_t index, int& night, std::string& bot, Entry& e) {
  if (!entry.is_object()) return fmt::format("entry {} is not an object", index);
  const std::optional<double> nightNumber = NumberOf(entry, "night", 1, 1000, true);
  if (!nightNumber) return Refusal(index, "night", "a night number from 1");
  night = static_cast<int>(*nightNumber);
  const auto name = entry.find("bot");
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty())
    return Refusal(index, "bot", "a bot's name");
  bot = name->get<std::string>();
  const std::optional<double> played = NumberOf(entry, "played", 1, 1e12, true);
  if (!played) return Refusal(index, "played", "a whole number from 1");
  e.played = *played;
  const std::optional<double> won = NumberOf(entry, "won", 0, *played, true);
  if (!won) return Refusal(index, "won", fmt::format("a whole number from 0 to the {} played", *played));
  const std::optional<double> rate = NumberOf(entry, "winRate", 0, 1);
  if (!rate) return Refusal(index, "winRate", "a share from 0 to 1");
  e.winRate = *rate;
  const auto interval = entry.find("winInterval95");
  if (interval == entry.end() || !interval->is_array() || interval->size() != 2 || !(*interval)[0].is_number() ||
      !(*interval)[1].is_number())
    return Refusal(index, "winInterval95", "two shares [low, high]");
  e.winLow = (*interval)[0].get<double>();
  e.winHigh = (*interval)[1].get<double>();
  // The interval's ends are computed apart from the rate: at 0 % or 100 % they meet it within rounding.
  constexpr double kRounding = 1e-9;
  if (!(0 <= e.winLow && e.winLow <= e.winRate + kRounding && e.winRate <= e.winHigh + kRounding &&
        e.winHigh <= 1))
    return Refusal(index, "winInterval95", "two shares with the win rate between them");
  const auto deaths = entry.find("deaths");
  if (deaths == entry.end() || !deaths->is_object())
    return Refusal(index, "deaths", "the nights lost by killer");
  double lost = 0;
  for (const auto& [killer, count] : deaths->items()) {
    if (!count.is_number_integer() || count.get<double>() < 0)
      return Refusal(index, "deaths of " + killer, "a whole number from 0");
    e.deaths[killer] = count.get<double>();
    lost += count.get<double>();
  }
  if (lost > *played - *won)
    return Refusal(index, "deaths", fmt::format("at most the {} nights lost", *played - *won));
  return {};
}

// The report read into what the panels draw, before anything is drawn; null, with `problem` saying why,
// for JSON of another shape (a report written by hand, say).
std::optional<Data> Read(const nlohmann::json& report, std::string& problem) {
  if (!report.is_array() || report.empty()) {
    problem = "it holds no nights";
    return std::nullopt;
  }
  Data data;
  std::size_t index = 0;
  for (const nlohmann::json& entry : report) {
    int night = 0;
    std::string bot;
    Entry e;
    problem = EntryOf(entry, ++index, night, bot, e);
    if (!problem.empty()) return std::nullopt;
    if (data.entries.contains({bot, night})) {
      problem = fmt::format("entry {}: night {} of bot {} is given twice", index, night, bot);
      return std::nullopt;
    }
    if (std::find(data.nights.begin(), data.nights.end(), night) == data.nights.end())
      data.nights.push_back(night);
    if (std::find(data.bots.begin(), data.bots.end(), bot) == data.bots.end()) data.bots.push_back(bot);
    for (const auto& [killer, count] : e.deaths) data.killers.insert(killer);
    data.entries[{bot, night}] = std::move(e);
  }
  std::sort(data.nights.begin(), data.nights.end());
  return data;
}

double Y(double share) {
  return kBottom - share * (kBottom - kTop);
}

// The percentage grid, the panel's title and its night labels; returns the x of each night's centre.
std::vector<double> Axes(cairo_t* cr, const double panel[2], const Data& data, const std::string& title) {
  cairo_set_line_width(cr, 1);
  for (int p = 0; p <= 100; p += 25) {
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
    cairo_move_to(cr, panel[0], Y(p / 100.0));
    cairo_line_to(cr, panel[1], Y(p / 100.0));
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    Text(cr, panel[0] - 8, Y(p / 100.0) + 4, fmt::format("{} %", p), 12, 1);
  }
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  Text(cr, (panel[0] + panel[1]) / 2, kTop - 20, title, 16, 0.5);
  std::vector<double> xs;
  // Each night gets an equal slice and sits in its middle: five nights in the left panel get 490 /
  // 5 = 98 each, the first centred on 70 + 49 = 119. The minimum of 1 avoids dividing by zero for
  // an empty report.
  const double step =
      (panel[1] - panel[0]) / static_cast<double>(std::max<std::size_t>(data.nights.size(), 1));
  for (std::size_t i = 0; i < data.nights.size(); ++i) {
    const double x = panel[0] + step * (static_cast<double>(i) + 0.5);
    xs.push_back(x);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    Text(cr, x, kBottom + 20, fmt::format("Night {}", data.nights[i]), 13, 0.5);
  }
  return xs;
}

void WinRates(cairo_t* cr, const Data& data) {
  const std::vector<double> centres = Axes(cr, kLeftPanel, data, "Nights won (95 % interval)");
  for (std::size_t b = 0; b < data.bots.size(); ++b) {
    // Each bot a little aside, so that equal rates do not hide each other's intervals.
    const double aside = 6 * (static_cast<double>(b) - static_cast<double>(data.bots.size() - 1) / 2);
    std::vector<double> xs;
    // Three bots are shifted by -6, 0 and 6, so the group stays centred on the night.
    for (double x : centres) xs.push_back(x + aside);
    SetColour(cr, kBotColours[b % std::size(kBotColours)]);
    cairo_set_line_width(cr, 2);
    bool first = true;
    for (std::size_t i = 0; i < data.nights.size(); ++i) {
      const auto found = data.entries.find({data.bots[b], data.nights[i]});
      // A night this bot has no entry for is skipped, and the line runs straight from the night
      // before to the one after.
      if (found == data.entries.end()) continue;
      const double y = Y(found->second.winRate);
      if (first)
        cairo_move_to(cr, xs[i], y);
      else
        cairo_line_to(cr, xs[i], y);
      first = false;
    }
    // Stroking also clears the path, so the intervals below start afresh instead of continuing the
    // line.
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    for (std::size_t i = 0; i < data.nights.size(); ++i) {
      const auto found = data.entries.find({data.bots[b], data.nights[i]});
      if (found == data.entries.end()) continue;
      const Entry& e = found->second;
      const double low = e.winLow, high = e.winHigh;
      cairo_move_to(cr, xs[i], Y(low));
      cairo_line_to(cr, xs[i], Y(high));
      cairo_move_to(cr, xs[i] - 5, Y(low));
      cairo_line_to(cr, xs[i] + 5, Y(low));
      cairo_move_to(cr, xs[i] - 5, Y(high));
      cairo_line_to(cr, xs[i] + 5, Y(high));
      // Must come before the arc: with a path still open, cairo_arc would first draw a line from
      // the whisker's end to the dot.
      cairo_stroke(cr);
      cairo_arc(cr, xs[i], Y(e.winRate), 3.5, 0, 2 * 3.14159265358979);
      cairo_fill(cr);
    }
    // The bots' legend under the panel.
    const double x = kLeftPanel[0] + 130 * static_cast<double>(b % 4);
    // Four bots to a row: the bot with index 5 has its legend at x = 70 + 130 = 200 and y = 470 +
    // 20 = 490.
    const double y = kBottom + 50 + 20 * static_cast<double>(b / 4);
    cairo_rectangle(cr, x, y - 10, 14, 10);
    // Still in the bot's colour; the dark one for the name is set only afterwards.
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    Text(cr, x + 20, y, data.bots[b], 13);
  }
}

// Bars are stacked as shares of the nights played, not of those lost, so a bar's height is the
// bot's share of lost nights. With 100 played, 20 lost to John and 30 to Varnok, John fills y 420
// to 350 and Varnok 350 to 245.
void Deaths(cairo_t* cr, const Data& data) {
  const std::vector<double> xs = Axes(cr, kRightPanel, data, "Nights lost, by killer");
  const double group =
      (kRightPanel[1] - kRightPanel[0]) / static_cast<double>(std::max<std::size_t>(data.nights.size(), 1));
  // A night's bars take at most 80 % of its slice, and none is wider than 40: with five nights,
  // two bots get 98 * 0.8 / 2 = 39.2 each, while a single bot is held to 40.
  const double bar =
      std::min(40.0, group * 0.8 / static_cast<double>(std::max<std::size_t>(data.bots.size(), 1)));
  for (std::size_t i = 0; i < data.nights.size(); ++i) {
    for (std::size_t b = 0; b < data.bots.size(); ++b) {
      const auto found = data.entries.find({data.bots[b], data.nights[i]});
      if (found == data.entries.end()) continue;
      const Entry& e = found->second;
      // The place comes from the bot's index, so a bot without an entry leaves a gap and the
      // others stay put.
      const double x = xs[i] - bar * static_cast<double>(data.bots.size()) / 2 + bar * static_cast<double>(b);
      double share = 0;
      for (const std::string& killer : data.killers) {
        const auto count = e.deaths.find(killer);
        const double part = count == e.deaths.end() ? 0 : count->second / e.played;
        if (part <= 0) continue;
        SetColour(cr, KillerColour(killer));
        // One unit is left free on each side, so neighbouring bars do not touch.
        cairo_rectangle(cr, x + 1, Y(share + part), bar - 2, Y(share) - Y(share + part));
        cairo_fill(cr);
        share += part;
      }
      // The bar's foot in its bot's colour says whose it is.
      SetColour(cr, kBotColours[b % std::size(kBotColours)]);
      cairo_rectangle(cr, x + 1, kBottom + 2, bar - 2, 4);
      cairo_fill(cr);
    }
  }
  // The legend follows the same sorted order as the stacks, from the foot up.
  double x = kRightPanel[0];
  for (const std::string& killer : data.killers) {
    SetColour(cr, KillerColour(killer));
    cairo_rectangle(cr, x, kBottom + 40, 14, 10);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    Text(cr, x + 20, kBottom + 50, killer, 13);
    x += 100;
  }
}

}  // namespace

bool SimPlot::ReadReport(std::FILE* in, std::string& text, std::size_t maxBytes) {
  char buffer[65536];
  for (;;) {
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, in);
    if (text.size() + n > maxBytes) return false;
    text.append(buffer, n);
    if (n < sizeof buffer) return !std::ferror(in);
  }
}

std::string SimPlot::Check(const nlohmann::json& report) {
  std::string problem;
  return Read(report, problem) ? std::string() : "the report is not a simulation's: " + problem;
}

std::string SimPlot::Draw(const nlohmann::json& report, const std::string& path) {
  const PlotFile::Kind kind = PlotFile::Of(path);
  if (kind == PlotFile::Kind::Neither) return "the plot's file must end in .svg or .png: " + path;
  const bool svg = kind == PlotFile::Kind::Svg;
  std::string problem;
  const std::optional<Data> read = Read(report, problem);
  if (!read) return "the report is not a simulation's: " + problem;
  const Data& data = *read;
  cairo_surface_t* surface = svg ? cairo_svg_surface_create(path.c_str(), kWidth, kHeight)
                                 : cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kWidth),
                                                              static_cast<int>(kHeight));
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  WinRates(cr, data);
  Deaths(cr, data);
  cairo_destroy(cr);
  std::string error;
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface));
  } else if (!svg) {
    const cairo_status_t written = cairo_surface_write_to_png(surface, path.c_str());
    if (written != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(written);
  }
  cairo_surface_finish(surface);
  if (error.empty() && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    error = cairo_status_to_string(cairo_surface_status(surface));
  cairo_surface_destroy(surface);
  // A plot is all its program draws: the font caches that Cairo and fontconfig keep for the rest of a
  // process go with it, so that no leak checker mistakes them for a leak.
  cairo_debug_reset_static_data();
  FcFini();
  return error.empty() ? std::string() : "cannot write " + path + ": " + error;
}
