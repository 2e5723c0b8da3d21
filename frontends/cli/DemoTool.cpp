// The headless demo: one scene with a night clock, advanced in small frames until the clock's end event.
#include "frontends/cli/DemoTool.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/core/World.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "game/night/NightTime.h"
#include "game/night/StaticReset.h"

namespace {

constexpr float kSecondsPerGameMinute = 0.01f;
constexpr double kFrameSeconds = 0.001;
// Far more than the 3.59 s the night takes: a guard against a clock that never ends.
constexpr double kGiveUpSeconds = 60;

void BuildDemoScene(engine::Scene& scene) {
  engine::GameObject& clockObject = scene.CreateObject("Clock");
  auto& text = clockObject.AddComponent<engine::Text>("--:--");
  auto& clock = clockObject.AddComponent<NightTime>();
  clock.TimeToSecond = kSecondsPerGameMinute;
  clock.TimeText = &text;
}

}  // namespace

int DemoTool::Run(std::ostream& out) {
  engine::World world;
  world.log().SetSink([&out](const engine::LogLine& line) {
    out << fmt::format("[{:7.3f}] {}\n", engine::ToSeconds(line.gameTime), line.text);
  });
  world.scenes().Register("Demo", BuildDemoScene);
  engine::Scene* scene = world.scenes().LoadNow("Demo");
  auto* text = scene ? scene->FindComponent<engine::Text>() : nullptr;
  if (!text) {
    out << "The demo scene did not load\n";
    return 1;
  }

  std::string shown;
  const auto printIfChanged = [&] {
    if (text->text == shown) return;
    shown = text->text;
    out << fmt::format("[{:7.3f}] {}\n", engine::ToSeconds(world.GameTime()), shown);
  };
  bool ended = false;
  NightTime::onTimeEnd().Add(engine::Callback<>::Shared([&] {
    ended = true;
    printIfChanged();  // the last tick's text, before the line that says what it did
    world.log().Info("The night is over");
  }));

  printIfChanged();
  while (!ended && engine::ToSeconds(world.GameTime()) < kGiveUpSeconds) {
    world.AdvanceSeconds(kFrameSeconds);
    printIfChanged();
  }
  StaticReset::Reset();
  return ended && shown == "06 : 00 AM" ? 0 : 1;
}
