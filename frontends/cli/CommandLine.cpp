// The one file that knows CLI11: every subcommand's options, each filled into its tool's plain options.
#include "frontends/cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <iostream>
#include <memory>
#include <tuple>

#include "engine/services/TextFile.h"
#include "frontends/cli/DemoTool.h"
#include "frontends/cli/ExitCode.h"
#include "frontends/cli/RunTool.h"
#include "frontends/cli/SaveTool.h"
#include "frontends/cli/SimTool.h"
#include "frontends/sim/BotSkill.h"
#include "frontends/sim/NumberRange.h"
#include "frontends/sim/Strategy.h"
#include "frontends/sim/plot/PlotFile.h"
#include "game/save/KnownPreferences.h"
#include "scenes/GameBoot.h"
#include "scenes/NightConfig.h"

namespace {

// Numbers out of all proportion would run for hours (a frame every nanosecond) or never end.
constexpr NumberRange kFrameRate{1, 1000, "frames per second"};
constexpr NumberRange kStep{0.001, 60, "seconds"};
constexpr NumberRange kUntil{0, 86400, "seconds"};
constexpr NumberRange kBotGlance{0.1, 600, "seconds"};
constexpr NumberRange kJobs{1, 1024, "threads", true};
// Compared with the difference between the last and the first seed, so the bound counts both ends:
// 1-100000 differs by 99999 and passes, 0-100000 differs by 100000 and is refused. The refusal
// text of --seeds in AddSim spells the same number out, so the two have to change together.
constexpr std::uint64_t kMostSeeds = 100000;

// The tool the command line asks for. A subcommand's callback only chooses it; it runs once the whole
// line has been checked, so a refused line never half runs.
struct Chosen {
  // Borrowed from the CLI::App in CommandLine::Run, which owns the subcommands and lives until the
  // tool has returned. Set together with run, so it is non-null whenever run holds something.
  const CLI::App* command = nullptr;
  // Stays empty when the line names no subcommand; CommandLine::Run takes that as the request for
  // the game itself or the demo.
  std::function<int()> run;
};

// "save set", "run": the words that name a subcommand.
std::string PathOf(const CLI::App& command) {
  // The climb stops at the app that has no parent, so the program's own name is left out. For set
  // under save, the path starts as "set", save is put before it because save has a parent, and the
  // root above ends the loop: "save set".
  std::string path = command.get_name();
  for (const CLI::App* parent = command.get_parent(); parent && parent->get_parent();
       parent = parent->get_parent()) {
    path = parent->get_name() + " " + path;
  }
  return path;
}

// Called from the subcommands' callbacks while CLI11 is still parsing, so it must do no work of
// the tool itself. The root takes at most one subcommand and save itself has no callback, so one
// line makes one choice.
void Choose(Chosen& chosen, const CLI::App* command, std::function<int()> run) {
  chosen.command = command;
  chosen.run = std::move(run);
}

// In CLI11 an empty string from a validator means the value is accepted, and any other string is
// the reason for refusing it. The range is captured by value because the validator runs long after
// this call, and its words serve both the refusal and the value's description in the help.
CLI::Validator Within(const NumberRange& range) {
  return CLI::Validator(
      [range](const std::string& text) -> std::string {
        return range.Read(text) ? std::string() : fmt::format("{} is not {}", text, range.Words());
      },
      range.Words());
}

// Reads the scene list when a value is checked, so the names accepted and the names listed in the
// refusal come from GameBoot and need no second list here. The empty braces mean the name is
// accepted.
CLI::Validator SceneName() {
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        for (const std::string& name : GameBoot::SceneNames()) {
          if (name == text) return {};
        }
        return fmt::format("{} is not a scene (the scenes are {})", text, GameBoot::SceneList());
      },
      "SCENE");
}

// The action list of a file given with --actions-file, in place of --actions; false with a line on
// stderr when the file cannot be read.
bool ActionsFromFile(const std::string& file, std::string& actions, const char* tool) {
  // No --actions-file was given: the actions keep what --actions put there, and that counts as
  // success.
  if (file.empty()) return true;
  const engine::TextFile::Result read = engine::TextFile::Read(file);
  if (read.status != engine::TextFile::Status::Ok) {
    std::cerr << "nightdesk " << tool << ": --actions-file: cannot read " << file << ": " << read.reason
              << "\n";
    return false;
  }
  // The file's text replaces the list whole instead of adding to it. Nothing typed is lost by
  // that, since AddActions makes the two options exclude each other.
  actions = read.text;
  return true;
}

// --actions, and --actions-file for a list longer than one argument may be.
void AddActions(CLI::App& command, std::string& actions, std::string& file, const std::string& help) {
  // CLI11 keeps references to both strings and fills them during the parse, after this function
  // has returned, so the caller has to own them somewhere that lasts; the callers use shared
  // pointers held by their callbacks. The file's name is only stored here and is read by
  // ActionsFromFile when the tool runs.
  CLI::Option* list = command.add_option("--actions", actions, help);
  command
      .add_option("--actions-file", file,
                  "A file holding the list of --actions (commas or new lines between them)")
      ->excludes(list);
}

// A check of a value that a test of its own tells good or bad; the refusal reads "<value> <why>".
CLI::Validator Check(const char* name, std::function<bool(const std::string&)> ok, std::string why) {
  // The test and the reason are copied into the validator, which outlives this call. The name is
  // what the help shows as the kind of value expected.
  return CLI::Validator(
      [ok, why](const std::string& text) {
        return ok(text) ? std::string() : fmt::format("{} {}", text, why);
      },
      name);
}

// A skill level or a reaction time (BotSkill::Named).
CLI::Validator SkillCheck() {
  // Asks the same BotSkill::Named that CarefulBot later dereferences without a test, so every
  // option whose text ends up in CarefulBot needs this check.
  return Check(
      "SKILL", [](const std::string& text) { return BotSkill::Named(text).has_value(); },
      "is not a skill level nor a reaction time (0 to 10 s)");
}

// The careful bot at a skill the command line has checked (SkillCheck).
BotChoice CarefulBot(const std::string& skill, double glance, bool continues) {
  BotChoice choice;
  // The text must be one that BotSkill::Named knows, or this dereferences an empty optional. The
  // whole skill is assigned first and the glance second; the other way round the skill's own
  // glance would overwrite the one asked for.
  choice.skill = *BotSkill::Named(skill);
  choice.skill.glance = glance;
  choice.skillName = skill;
  choice.continues = continues;
  return choice;
}

// The bot options that `run` and `sim` share, as given.
struct BotOptions {
  bool play = false;
  // CLI11 does not run the option's check on this initial value, yet Choice hands it to CarefulBot
  // when no skill is typed, so it must stay a name that BotSkill::Named accepts.
  std::string skill = "quick";
  std::string strategy;
  bool continues = false;
  bool trace = false;
  double glance = BotSkill{}.glance;
  // Set by AddBotOptions and owned by the CLI::App. Choice asks it whether a skill was typed,
  // which the text alone cannot tell: a typed "quick" looks the same as the default. Choice
  // therefore needs AddBotOptions to have run first.
  CLI::Option* skillOption = nullptr;

  // The bot asked for: by --bot, or by naming its skill, its strategy or its continues.
  std::optional<BotChoice> Choice() const {
    // A trace or a glance alone asks for no bot: with just --bot-glance 5 the result is empty,
    // while --bot-skill quick gives a bot although it names the default.
    if (!play && skillOption->count() == 0 && strategy.empty() && !continues) return std::nullopt;
    BotChoice choice = CarefulBot(skill, glance, continues);
    // A null strategy stands for the careful bot. The skill is filled in either way, so a choice
    // made by --strategy alone still carries the skill "quick".
    choice.strategy = strategy.empty() ? nullptr : Strategy::Named(strategy);
    choice.trace = trace;
    return choice;
  }
};

std::string Listed(const std::vector<std::string>& names) {
  return fmt::format("{}", fmt::join(names, ", "));
}

// The enemies of a night by class name, and its random event.
std::vector<std::string> EnemyNames() {
  // Feeds both the help texts and the membership check of --without, so a name added to
  // NightConfig's enemies shows up in each with no change here.
  std::vector<std::string> names;
  for (const NightConfig::EnemyEntry& entry : NightConfig::Enemies()) names.emplace_back(entry.name);
  names.emplace_back("GodBrutan");
  return names;
}

std::vector<std::string> StrategyNames() {
  std::vector<std::string> names;
  for (const Strategy& strategy : Strategy::All()) names.emplace_back(strategy.name);
  return names;
}

// Binds the options to the fields of bot, which CLI11 writes during the parse; the object must
// stay alive and in place until then, which AddRun ensures by holding it in a shared pointer.
void AddBotOptions(CLI::App& command, BotOptions& bot) {
  command.add_flag("--bot", bot.play, "Let the careful bot play (at --bot-skill)");
  bot.skillOption = command
                        .add_option("--bot-skill", bot.skill,
                                    "The careful bot's skill: " + Listed(BotSkill::Names()) +
                                        ", or its reaction time in seconds (its attention grows with it)")
                        ->check(SkillCheck())
                        ->capture_default_str();
  command.add_option("--strategy", bot.strategy, "A simple strategy plays instead of the careful bot")
      ->check(CLI::IsMember(StrategyNames()));
  command.add_flag("--bot-continues", bot.continues, "The careful bot takes the continue when killed");
  command.add_flag("--bot-trace", bot.trace, "Log every action of the bot");
  command
      .add_option("--bot-glance", bot.glance,
                  "Seconds at the monitor before the careful bot looks round at the office")
      ->check(Within(kBotGlance))
      ->capture_default_str();
}

void AddRun(CLI::App& app, Chosen& chosen) {
  // These values outlive AddRun because the callback below holds the shared pointers: CLI11 writes
  // into them during the parse, and the tool reads them after it. Plain locals would be gone by
  // the time the line is parsed.
  auto args = std::make_shared<RunToolOptions>();
  auto until = std::make_shared<double>(0);
  auto actionsFile = std::make_shared<std::string>();
  auto bot = std::make_shared<BotOptions>();
  CLI::App* run = app.add_subcommand("run",
                                     "Play the game headless from the menu (or a scene): apply timed "
                                     "actions, print every log line and scene "
                                     "change with its time, and the outcome");
  RunOptions& options = args->run;
  run->add_option("--scene", options.scene,
                  "Scene to start in (default: the menu, BaseMenu; Night1 .. Night5, CustomNight, Test)")
      ->check(SceneName());
  run->add_option("--seed", options.seed, "Seed of the world's random numbers")->default_val(1);
  AddActions(*run, args->actions, *actionsFile,
             "Comma-separated actions; 'wait S' between them. In a night: monitor, armchair, camera N, "
             "generator, lamp, dog, call, buy, continue, lucky, reload, menu, pause, resume, dismiss (a "
             "tip), how to (on the pause screen; then next, previous, close). In the menu: play, skip, "
             "start over (then confirm or cancel), settings, close, extras, supplies, collect, pause, "
             "resume, link, fps N, quality N, language en|de, volume master|music|effects V (0 to 1), "
             "toggle OPTION (OPTION one of: effect human, captions, reduce flashing, vibration off, "
             "left-handed). In the extras: next, previous, menu");
  // Registered before --step, which needs this pointer to exclude it: a run advances either by
  // frames or by a fixed step. The default of 60 does not count as given, so --step alone is
  // accepted.
  auto* fps = run->add_option("--fps", options.fps, "Frames per second of real time")
                  ->default_val(60)
                  ->check(Within(kFrameRate));
  run->add_option("--step", options.step, "Fixed seconds per advance instead of frames")
      ->check(Within(kStep))
      ->excludes(fps);
  auto* untilOption = run->add_option("--until", *until, "Stop at this many seconds, whatever happens")
                          ->check(Within(kUntil));
  AddBotOptions(*run, *bot);
  // Excluding by name makes CLI11 look the option up at once and throw when it does not exist yet,
  // so this has to come after --scene, --seed and both action options are registered.
  run->add_option(
         "--replay", args->replay,
         "Play a recorded night back (a replay file: its scene, seed and inputs) instead of a scene, a "
         "seed and actions")
      ->excludes("--scene")
      ->excludes("--seed")
      ->excludes("--actions")
      ->excludes("--actions-file");
  run->add_option(
      "--record", args->record,
      "Record the run's night into this replay file (a regular file, or a new one); the night is the "
      "same recorded or not");
  run->add_option("--data-dir", options.dataDir,
                  "Folder of the save file (default: a fresh temporary folder, removed at the end, so a "
                  "run never touches your own save)");
  run->add_option("--audio-out", args->audioOut,
                  "Write the run's sound as the player would hear it into this WAV file (stereo, 48 kHz, "
                  "mixed without a sound device; a run that ends at a kill or a win goes on 4 s more, so "
                  "its screams are heard out)");
  // There are two stages. The outer function runs during the parse and may hold chosen by
  // reference, since CommandLine::Run keeps it alive; the inner one runs after the whole line is
  // accepted and holds its own shares of the option values.
  run->callback([run, args, until, untilOption, actionsFile, bot, &chosen] {
    Choose(chosen, run, [args, until, untilOption, actionsFile, bot] {
      RunToolOptions given = *args;
      // Asks whether the option was typed instead of looking at the number, because 0 is both the
      // placeholder's start value and a limit the range allows. Without --until, the run's own
      // setting is left as it was.
      if (untilOption->count() > 0) given.run.until = *until;
      given.bot = bot->Choice();
      // The file is read here, not during the parse, so a line refused for another reason touches
      // no file. An unreadable one ends with the same exit code as a refused line.
      if (!ActionsFromFile(*actionsFile, given.actions, "run")) return ExitCode::kRefused;
      return RunTool::Run(given);
    });
  });
}

CLI::Validator PreferenceTypeCheck() {
  // The parsed type is thrown away; this only asks whether the word can be parsed. CLI11 puts the
  // option's name before the message, so the text can start with "must be".
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        PreferenceType type{};
        if (KnownPreferences::ParseType(text, type)) return {};
        return "must be one of int, float, double, bigint, string, bool, long";
      },
      "TYPE");
}

void AddSave(CLI::App& app, Chosen& chosen) {
  CLI::App* save = app.add_subcommand("save", "Look at or change the save file");
  // Exactly one of show, get and set must follow. Without this, a bare save would choose no tool,
  // and CommandLine::Run would go on to start the game or the demo.
  save->require_subcommand(1);
  // Each call makes options of its own, so the three subcommands do not share a name, type or
  // folder. Positional words are taken in the order they are added: NAME, TYPE, then VALUE for
  // set, while show takes none.
  const auto command = [save, &chosen](const char* name, const char* help, SaveToolOptions::Command which) {
    auto options = std::make_shared<SaveToolOptions>();
    options->command = which;
    CLI::App* sub = save->add_subcommand(name, help);
    if (which != SaveToolOptions::Command::Show) {
      sub->add_option("NAME", options->name, "Preference name")->required();
      sub->add_option("TYPE", options->type, "int, float, double, bigint, string, bool or long")
          ->required()
          ->check(PreferenceTypeCheck());
    }
    if (which == SaveToolOptions::Command::Set)
      sub->add_option("VALUE", options->value, "The value, as text")->required();
    sub->add_option("--data-dir", options->dataDir,
                    "Folder of the save file (default: the game's data folder)");
    sub->callback(
        [sub, options, &chosen] { Choose(chosen, sub, [options] { return SaveTool::Run(*options); }); });
  };
  command("show", "Every preference the game uses, decoded", SaveToolOptions::Command::Show);
  command("get", "Print one preference's value (its default when not set or edited)",
          SaveToolOptions::Command::Get);
  command("set", "Store one preference and save the file", SaveToolOptions::Command::Set);
}

// "all", "3" or "1,3,5": the nights; null for anything else.
std::optional<std::vector<int>> Nights(const std::string& text) {
  // Keeps the order and any repeats of the list: 3,1,3 gives 3, 1, 3. An item must be a single
  // character from 1 to 5, so 10, 0 and the empty item in 1,,3 refuse the whole text.
  if (text == "all") return std::vector<int>{1, 2, 3, 4, 5};
  std::vector<int> nights;
  for (const std::string& item : CLI::detail::split(text, ',')) {
    if (item.size() != 1 || item[0] < '1' || item[0] > '5') return std::nullopt;
    nights.push_back(item[0] - '0');
  }
  if (nights.empty()) return std::nullopt;
  return nights;
}

// "1-1000" or "7": the first and the last seed; null for anything else.
std::optional<std::pair<std::uint64_t, std::uint64_t>> Seeds(const std::string& text) {
  // Without a dash, find gives npos and the first part becomes the whole text, so 7 yields the
  // pair 7 and 7. A leading dash leaves the first part empty, which number refuses, so -5 is no
  // seed.
  const std::size_t dash = text.find('-');
  std::uint64_t first = 0, last = 0;
  const auto number = [](std::string_view digits, std::uint64_t& into) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), into);
    // from_chars stops at the first character that is no digit and still reports success, so the
    // end must be compared too: 12x and the 2-3 left over from 1-2-3 fail there. A number too
    // large for 64 bits fails through the error code.
    return !digits.empty() && error == std::errc{} && end == digits.data() + digits.size();
  };
  const std::string_view all(text);
  if (!number(all.substr(0, dash), first)) return std::nullopt;
  if (dash == std::string::npos) return std::pair{first, first};
  // A range beyond all proportion would play for days.
  if (!number(all.substr(dash + 1), last) || last < first || last - first >= kMostSeeds) return std::nullopt;
  return std::pair{first, last};
}

void AddSim(CLI::App& app, Chosen& chosen) {
  // The nights, seeds and levels stay as text here: the checks parse them once to accept or
  // refuse, and the tool's function parses them again to use them. The defaults are not checked by
  // CLI11 but are dereferenced all the same, so they must remain readable by Nights and Seeds.
  struct Given {
    SimToolOptions options;
    std::string nights = "all";
    std::string seeds = "1-1000";
    std::string custom;
    std::vector<std::string> skills;
    std::vector<std::string> strategies;
    bool continues = false;
    double glance = BotSkill{}.glance;
  };
  auto given = std::make_shared<Given>();
  SimOptions& sim = given->options.sim;
  CLI::App* command = app.add_subcommand(
      "sim",
      "Play many nights headless with bots, in parallel, and report per night the win rate (with its 95 % "
      "interval), the causes of death, the kill times and the clock at death");
  command->add_option("--night", given->nights, "all, one night (1 .. 5) or a list (1,3,5)")
      ->check(Check(
          "NIGHT", [](const std::string& t) { return Nights(t).has_value(); },
          "is not all, a night from 1 to 5 nor a list of them"))
      ->capture_default_str();
  command
      ->add_option("--custom", given->custom,
                   "The custom night at these levels instead of a night: NAME=LEVEL comma-separated, 0 (left "
                   "out, as every enemy not named) to 20, names: " + Listed(EnemyNames()))
      ->check(Check(
          "LEVELS",
          [](const std::string& t) { return CustomLevels::Parse(t).has_value(); },
          "is not a list of NAME=LEVEL (levels 0 to 20, each name once)"))
      ->excludes("--night");
  command->add_option("--seeds", given->seeds, "The seeds, one per night played: FIRST-LAST or one")
      ->check(Check(
          "SEEDS", [](const std::string& t) { return Seeds(t).has_value(); },
          "is not FIRST-LAST nor one seed (at most 100000 seeds)"))
      ->capture_default_str();
  // The delimiter splits the list before the check runs, so each skill is checked by itself. The
  // pointer is kept because the callback asks whether the option was given.
  auto* bot = command
                  ->add_option("--bot", given->skills,
                               "The careful bot at these skills: " + Listed(BotSkill::Names()) +
                                   " or reaction times in seconds, comma-separated")
                  ->delimiter(',')
                  ->check(SkillCheck());
  command
      ->add_option("--strategy", given->strategies,
                   "Simple strategies, comma-separated: " + Listed(StrategyNames()))
      ->delimiter(',')
      ->check(CLI::IsMember(StrategyNames()));
  command->add_flag("--continues", given->continues, "The careful bot takes every continue it is offered");
  command
      ->add_option("--bot-glance", given->glance,
                   "Seconds at the monitor before the careful bot looks round at the office")
      ->check(Within(kBotGlance))
      ->capture_default_str();
  command->add_option("--jobs", sim.jobs, "Worker threads (default: one per core)")->check(Within(kJobs));
  auto* fps = command->add_option("--fps", sim.fps, "Frames per second of real time")
                  ->check(Within(kFrameRate))
                  ->capture_default_str();
  command->add_option("--step", sim.step, "Fixed seconds per advance instead of frames")
      ->check(Within(kStep))
      ->excludes(fps);
  command
      ->add_option("--without", sim.without,
                   "Enemies left out of every night, comma-separated: " + Listed(EnemyNames()))
      ->delimiter(',')
      ->check(CLI::IsMember(EnemyNames()));
  command->add_flag("--json", given->options.json, "The report as JSON instead of text");
  // The name is checked before a night is played, not after the whole simulation.
  command
      ->add_option("--plot", given->options.plot, "Draw the win rates and the deaths into this .svg or .png")
      ->check(Check(
          "FILE.svg|FILE.png",
          [](const std::string& text) { return PlotFile::Of(text) != PlotFile::Kind::Neither; },
          "does not end in .svg or .png"));
  command->callback([command, given, bot, &chosen] {
    Choose(chosen, command, [given, bot] {
      SimToolOptions options = given->options;
      // The dereferences here and below rely on the checks of --night, --custom and --seeds having
      // accepted the same text with the same parsers; changing one side alone would break that.
      options.sim.nights = *Nights(given->nights);
      if (!given->custom.empty()) {
        // Replaces the nights set above. --custom excludes --night, so what is dropped here is the
        // default "all", and the custom night is the one night played.
        options.sim.nights = {SimOptions::kCustomNight};
        options.sim.custom = *CustomLevels::Parse(given->custom);
      }
      std::tie(options.sim.firstSeed, options.sim.lastSeed) = *Seeds(given->seeds);
      std::vector<std::string> skills = given->skills;
      // The quick bot stands in when neither a skill nor a strategy is named. With only
      // --strategy, the list stays empty and just the strategies play; with both options, the
      // careful bots come first and the strategies after them.
      if (bot->count() == 0 && given->strategies.empty()) skills.push_back("quick");
      for (const std::string& skill : skills)
        options.sim.bots.push_back(CarefulBot(skill, given->glance, given->continues));
      for (const std::string& name : given->strategies) {
        // A strategy's choice starts from the defaults, so --bot-glance and --continues do not
        // reach it; they shape the careful bots alone.
        BotChoice choice;
        choice.strategy = Strategy::Named(name);
        options.sim.bots.push_back(choice);
      }
      return SimTool::Run(options);
    });
  });
}

void AddDemo(CLI::App& app, Chosen& chosen) {
  CLI::App* demo = app.add_subcommand("demo", "Run the night clock headless from midnight to 06 : 00 AM");
  demo->callback([demo, &chosen] { Choose(chosen, demo, [] { return DemoTool::Run(std::cout); }); });
}

// A quality level option: checked against the renderer's levels where the renderer is linked in.
CLI::Option* AddQuality(CLI::App& app, std::optional<int>& quality, const WindowSide& window) {
  CLI::Option* option = app.add_option("--quality", quality, "Graphics quality, 0 (Low) to 2 (High)");
  // Both ends are allowed: with a highest level of 2, the values 0, 1 and 2 pass. When the window
  // side gives no highest level, a whole number of any size is accepted here.
  if (window.highestQuality) option->check(CLI::Range(0, *window.highestQuality));
  return option;
}

// The game's own options, used when no subcommand is given; the list of them comes back.
std::vector<CLI::Option*> AddWindow(CLI::App& app, WindowOptions& game, const WindowSide& window) {
  // MisplacedWindowOption sees just the options in this list, so one registered on the app but
  // left out would be dropped silently before a subcommand. A braced list is evaluated from left
  // to right, which fixes the order in the help.
  return {
      app.add_option("--scene", game.scene, "Scene to start in (default: the menu)")->check(SceneName()),
      app.add_option("--seed", game.seed,
                     "Seed of the world's random numbers (default: a new one each start)"),
      app.add_option("--data-dir", game.dataDir, "Folder of the save file (default: the game's own)"),
      app.add_flag("--fullscreen", game.fullScreen, "Start in full screen (F11 switches)"),
      app.add_flag("--captions", game.captions, "Show a caption for every sound that matters"),
      app.add_flag("--reduce-flashing", game.reduceFlashing,
                   "Screams and glitches without full-screen flashes"),
      app.add_flag("--mute", game.mute, "Play without opening the sound device"),
      AddQuality(app, game.quality, window),
  };
}

void AddScreenshot(CLI::App& app, Chosen& chosen, const WindowSide& window) {
  auto shot = std::make_shared<ScreenshotOptions>();
  auto actionsFile = std::make_shared<std::string>();
  CLI::App* screenshot = app.add_subcommand(
      "screenshot", "Draw one frame of a scene without a display (the game's renderer, headless) and save it as PNG");
  screenshot->add_option("--scene", shot->scene, "Scene to build (BaseMenu, Night1 .. Night5)")
      ->required()
      ->check(SceneName());
  screenshot->add_option("--out", shot->out, "PNG file to write")->required();
  AddActions(*screenshot, shot->actions, *actionsFile,
             "Timed actions before the picture, as for `nightdesk run` (\"wait 3,monitor,wait 1\")");
  screenshot->add_option("--seed", shot->seed, "Seed of the world's random numbers")->default_val(1);
  screenshot->add_option("--data-dir", shot->dataDir,
                         "Folder of the save file (default: a fresh temporary folder, removed at the end, "
                         "so a picture never touches your own save)");
  AddQuality(*screenshot, shot->quality, window);
  screenshot->add_flag("--reduce-flashing", shot->reduceFlashing, "Draw as with reduced flashing");
  // The window is held by reference in both functions. That holds because the tool runs inside
  // CommandLine::Run, whose caller keeps the window alive until it returns.
  screenshot->callback([screenshot, shot, actionsFile, &chosen, &window] {
    Choose(chosen, screenshot, [shot, actionsFile, &window] {
      ScreenshotOptions given = *shot;
      if (!ActionsFromFile(*actionsFile, given.actions, "screenshot")) return ExitCode::kRefused;
      return window.screenshot(given);
    });
  });
}

// The game's own options stand before any subcommand. Given with one they would be dropped, or worse
// (--data-dir before `save set` left the tool writing the player's own save), so such a line is refused.
std::string MisplacedWindowOption(const std::vector<CLI::Option*>& windowOptions, const CLI::App& command) {
  // Stops at the first misplaced option, in the list's order. The wording depends on the
  // subcommand: --seed 5 run is told to give run its own, since run has a --seed, while --mute run
  // is told that run takes no such option.
  for (const CLI::Option* option : windowOptions) {
    if (option->count() == 0) continue;
    const std::string name = option->get_name();
    const std::string path = PathOf(command);
    return command.get_option_no_throw(name)
               ? fmt::format("{} before `{}` is the game window's; give `{}` its own after its name", name,
                             path, path)
               : fmt::format("{} is the game window's option, and `{}` takes no such option", name, path);
  }
  return {};
}

// The command whose words were refused: the deepest chosen one holding words it did not take, else the
// deepest chosen one.
const CLI::App& Refusing(const CLI::App& app) {
  // Without arguments, get_subcommands gives the subcommands found on the line, not all that
  // exist. The recursion goes to the deepest one first; on the way back an outer command takes the
  // blame only if it holds leftover words and the deeper one has none.
  const auto chosen = app.get_subcommands();
  if (chosen.empty()) return app;
  const CLI::App& deeper = Refusing(*chosen.back());
  return deeper.remaining().empty() && !app.remaining().empty() ? app : deeper;
}

// Every refusal is one line that names the command: "nightdesk run: --fps: 0 is not ...".
std::string FailureLine(const CLI::App* app, const CLI::Error& error) {
  // CLI11 passes the root here, so comparing addresses tells whether the root itself refused;
  // PathOf would give the root's own name otherwise.
  const CLI::App& where = Refusing(*app);
  const std::string command = &where == app ? "nightdesk" : "nightdesk " + PathOf(where);
  const std::vector<std::string> extras = where.remaining();
  // Leftover words get a sentence of their own: nightdesk run foo bar reports both words together
  // and points to nightdesk run --help. Every other error, or an extras error with no words found,
  // falls through to CLI11's message.
  if (dynamic_cast<const CLI::ExtrasError*>(&error) && !extras.empty()) {
    std::string given;
    for (const std::string& word : extras) given += (given.empty() ? "" : " ") + word;
    return fmt::format("{}: `{}` is not something it takes (see {} --help)\n", command, given, command);
  }
  return fmt::format("{}: {}\n", command, error.what());
}

}  // namespace

// The parser, the choice and the window options are locals here, and the chosen tool runs before
// this returns; the pointers and references handed to the Add functions depend on that.
int CommandLine::Run(int argc, char** argv, const WindowSide& window) {
  CLI::App app{"Night Desk: survive the night in the office, from 00 : 01 AM to 06 : 00 AM."};
  // None or one: no subcommand means the game or the demo, and a second one is refused, so chosen
  // is not overwritten by another tool.
  app.require_subcommand(0, 1);
  app.footer(
      "Environment: NIGHTDESK_DATA_DIR, the save file's folder (as --data-dir); NIGHTDESK_GAME_DATA, the "
      "game's data folder (nights, texts, pictures and sounds) in place of the one it was built with.");
  app.failure_message(FailureLine);
  Chosen chosen;
  WindowOptions game;
  std::vector<CLI::Option*> windowOptions;
  AddSave(app, chosen);
  AddDemo(app, chosen);
  AddRun(app, chosen);
  AddSim(app, chosen);
  // Both are registered only when the window side provides the function, so the help offers no
  // option that nothing could carry out, and the screenshot tool's call finds a function to call.
  if (window.play) windowOptions = AddWindow(app, game, window);
  if (window.screenshot) AddScreenshot(app, chosen, window);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and the version are answers; every other parse error is a refusal, with the one code of all.
    const int code = app.exit(error);
    // app.exit has already printed the help or the refusal; CLI11's many error codes are folded
    // into one here, and 0 is kept for the help.
    return code == 0 ? 0 : ExitCode::kRefused;
  }
  if (chosen.run) {
    // CLI11 accepts window options before a subcommand, so this has to be tested by hand after the
    // parse and before the tool runs; a save set refused here has written nothing yet.
    if (const std::string misplaced = MisplacedWindowOption(windowOptions, *chosen.command);
        !misplaced.empty()) {
      std::cerr << "nightdesk " << PathOf(*chosen.command) << ": " << misplaced << "\n";
      return ExitCode::kRefused;
    }
    return chosen.run();
  }
  // Until the game itself is built in, the command with no subcommand runs the demo.
  return window.play ? window.play(game) : DemoTool::Run(std::cout);
}
