// Turns the run tool's options into a headless run: actions or a replay, a bot, a recording.
#include "frontends/cli/RunTool.h"

#include <iostream>
#include <memory>
#include <stdexcept>

#include "engine/services/LogMarkup.h"
#include "frontends/cli/ExitCode.h"
#include "frontends/sim/ActionScript.h"
#include "frontends/sim/ReplayRecorder.h"
#include "frontends/sim/ReplayRun.h"
#include "frontends/sim/TemporaryDataDir.h"
#include "frontends/sound/NightMix.h"

namespace {

// What a run that writes its sound goes on for past its win or kill: the killer's scream and the sting.
constexpr double kAudioTailSeconds = 4.0;

// The replay's night, in place of the options' scene, seed and actions; frames and --until stay.
RunOptions Replayed(const RunOptions& given, const Replay& replay, const std::string& folder) {
  // Starts from the replay's options, not the given ones, so anything not copied back below is
  // dropped: a given fps of 30 survives, a given seed does not. A player or a beforeStart hook
  // must therefore be set after this call.
  RunOptions run = ReplayRun::Options(replay, folder);
  run.fps = given.fps;
  run.step = given.step;
  run.until = given.until;
  return run;
}

// Writes the night being recorded after every input; a failure is said once.
void Record(engine::World& world, const std::string& path) {
  // Shared, because the callback outlives this function and has to remember across saves that the
  // failure was already reported.
  auto failed = std::make_shared<bool>(false);
  ReplayRecorder::Attach(world, [path, failed](const Replay& replay) {
    // Saving is tried at every input even after a failure; the flag silences only the message, so
    // a later attempt can still write the file.
    const std::string error = replay.Save(path);
    if (error.empty() || *failed) return;
    *failed = true;
    std::cerr << "nightdesk run: the replay is not recorded: " << error << "\n";
  });
}

}  // namespace

int RunTool::Run(const RunToolOptions& options) {
  std::string error;
  RunOptions run = options.run;
  RunResult result;
  std::unique_ptr<TemporaryDataDir> replayFolder;
  std::unique_ptr<sound::NightMix> mix;
  try {
    if (!options.replay.empty()) {
      const auto replay = Replay::Load(options.replay, error);
      if (!replay) {
        std::cerr << "nightdesk run: " << error << "\n";
        return ExitCode::kRefused;
      }
      if (run.dataDir.empty()) replayFolder = std::make_unique<TemporaryDataDir>("nightdesk-replay");
      run = Replayed(run, *replay, replayFolder ? replayFolder->Path() : run.dataDir);
    } else {
      const auto actions = ParseActionScript(options.actions, error);
      if (!actions) {
        std::cerr << "nightdesk run: " << error << "\n";
        return ExitCode::kRefused;
      }
      run.actions = *actions;
    }
    if (options.bot) run.player = [bot = *options.bot](engine::World& world) { return bot.Attach(world); };
    if (!options.record.empty())
      run.beforeStart = [path = options.record](engine::World& world) { Record(world, path); };
    if (!options.audioOut.empty()) {
      run.tailSeconds = kAudioTailSeconds;
      run.afterFrame = [&mix](engine::World& world) {
        if (!mix) mix = std::make_unique<sound::NightMix>(world);
        mix->Frame();
      };
    }
    result = HeadlessRun::Run(run, [style = engine::LogMarkup::StyleFor(stdout)](const std::string& line) {
      std::cout << engine::LogMarkup::Render(line, style) << "\n";
    });
  } catch (const std::runtime_error& failure) {
    std::cerr << "nightdesk run: " << failure.what() << "\n";
    return ExitCode::kRefused;
  }
  if (mix) {
    if (!mix->Open()) {
      std::cerr << "nightdesk run: there is no sound mixer (OpenAL Soft's loopback device)\n";
      return 2;
    }
    if (const std::string failed = mix->Write(options.audioOut); !failed.empty()) {
      std::cerr << "nightdesk run: " << failed << "\n";
      return 2;
    }
  }
  if (result.outcome == RunResult::Outcome::Refused) {
    std::cerr
        << "nightdesk run: " << result.scene
        << " cannot be played: its values in nights.json do not pass the checks (see the lines above)\n";
    return ExitCode::kRefused;
  }
  return 0;
}
