// Opening the game in the page, and each animation frame top to bottom.
#include "frontends/web/PageGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneManager.h"
#include "engine/services/Localization.h"
#include "engine/services/Log.h"
#include "engine/services/LogMarkup.h"
#include "engine/services/Platform.h"
#include "frontends/render/FontFile.h"
#include "frontends/render/RenderQuality.h"
#include "frontends/sim/ChanceRun.h"
#include "frontends/web/FrameState.h"
#include "frontends/web/PageDevice.h"
#include "scenes/GameBoot.h"
#include "scenes/PlayerPace.h"

namespace web {
namespace {

// A frame may come this much early and still count for the frame rate asked for: animation frames come
// at the display's own pace, never quite on the mark.
constexpr double kFrameSlackMs = 2.0;

void HiddenChanged(void* game, int hidden) {
  static_cast<PageGame*>(game)->Hidden(hidden != 0);
}

}  // namespace

bool PageGame::Open(const PageOptions& options, std::string& error) {
  if (!canvas_.Open(error)) return false;
  renderer_ = options.gameData.empty()
                  ? render::Renderer::Create(render::FontFile::Read(options.font), error)
                  : render::Renderer::Create(render::FontFile::Read(options.font), options.gameData + "/art", error);
  if (!renderer_) return false;

  // Seeded by the date: the page's own clock starts near zero at every visit.
  world_ = std::make_unique<engine::World>(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  world_->log().SetKeepLines(false);
  world_->log().SetSink([](const engine::LogLine& line) {
    // The browser's console shows no terminal colours.
    std::printf("%9.3f %s\n", engine::ToSeconds(line.realTime),
                engine::LogMarkup::Render(line.text, engine::LogMarkup::Style::Plain).c_str());
  });
  engine::Platform& platform = world_->platform();
  if (!options.gameData.empty()) platform.SetGameDataPath(options.gameData);
  if (!options.dataDir.empty()) platform.SetPersistentDataPath(options.dataDir);
  platform.SetQualityNames(render::RenderQuality::Names());
  platform.SetQualityLevel(render::RenderQuality::Highest());
  platform.SetSystemLanguage(options.language);
  // The player's nights measure their pace, and the custom night's chance is played at it, in slices
  // of the frames (the page has no threads).
  PlayerPace::Attach(*world_);
  ChanceRun::Attach(*world_);
  actions_ = std::make_unique<PlayerActions>(*world_);
  presenter_ = std::make_unique<present::FramePresenter>(*world_);
  pointer_ = std::make_unique<PagePointer>(canvas_, presenter_->Input(), shown_);
  audio_ = std::make_unique<PageAudio>(platform.GameDataPath());
  if (!GameBoot::Start(*world_)) {
    error = "the game's first scene is missing";
    return false;
  }
  portrait_ = std::make_unique<PortraitNotice>(world_->localization().Text("Page/TurnPhone"));
  device::nightdesk_device_watch_page(&HiddenChanged, this);
  device::nightdesk_device_watch_first_tap();
  return true;
}

void PageGame::Hidden(bool hidden) {
  if (hidden == hidden_ || !world_) return;
  hidden_ = hidden;
  if (hidden) {
    world_->SendApplicationFocus(false);
    world_->SendApplicationPause(true);
  } else {
    world_->SendApplicationPause(false);
    world_->SendApplicationFocus(true);
    redraw_ = true;
  }
}

bool PageGame::Due(double nowMs) const {
  const int fps = world_->platform().TargetFrameRate();
  if (lastFrameMs_ < 0 || fps <= 0) return true;
  return nowMs - lastFrameMs_ >= 1000.0 / std::clamp(fps, 10, 240) - kFrameSlackMs;
}

void PageGame::PresentFrame() {
  presenter_->Present(shown_);
  portrait_->AddTo(shown_);
}

void PageGame::Draw() {
  if (!redraw_ && renderer_->LooksLikeLast(shown_)) return;
  redraw_ = false;
  renderer_->Draw(shown_, canvas_.Target());
  if (++drawn_ == 1) device::nightdesk_device_first_frame();
}

void PageGame::Frame(double nowMs) {
  if (!Due(nowMs)) return;
  const double began = emscripten_get_now();
  // 0. The canvas follows the window: resized or turned, it is drawn anew.
  if (canvas_.Fit()) redraw_ = true;
  // 1. The world moves on by the real time that passed since the last frame.
  const double seconds = lastFrameMs_ < 0 ? 0 : (nowMs - lastFrameMs_) / 1000;
  lastFrameMs_ = nowMs;
  world_->Advance(engine::Seconds(std::min(seconds, kLongestFrameSeconds)));
  // 2. The frame model of this moment: what the player sees, hears and can tap.
  portrait_->Follow(canvas_.Portrait(), *actions_, shown_);
  PresentFrame();
  // 3. Sound and the rumble, from the frame's cues.
  audio_->Play(shown_);
  if (shown_.rumble.strength > 0)
    device::nightdesk_device_vibrate(static_cast<int>(shown_.rumble.seconds * 1000.0f));
  // 4. The picture, unless nothing on screen changed (a paused game, a still menu).
  const double drawing = emscripten_get_now();
  Draw();
  const double ended = emscripten_get_now();
  const double spent = ended - began;
  drawMs_ += ended - drawing;
  ++workFrames_;
  workMs_ += spent;
  longestMs_ = std::max(longestMs_, spent);
  if (spent > kBudgetMs) ++overBudget_;
}

std::string PageGame::State() const {
  const render::Target target = canvas_.Target();
  nlohmann::json state{
      {"scene", world_->scenes().ActiveSceneName()},
      {"drawn", drawn_},
      {"presses", pointer_->Presses()},
      {"hidden", hidden_},
      {"portrait", portrait_->Shown()},
      {"gameSeconds", engine::ToSeconds(world_->GameTime())},
      {"realSeconds", engine::ToSeconds(world_->RealTime())},
      {"audio",
       {{"state", PageAudio::State()}, {"voicesStarted", audio_->VoicesStarted()},
        {"making", audio_->Making()}}},
      {"canvas", {{"width", target.width}, {"height", target.height}}},
      {"work", {{"frames", workFrames_}, {"ms", workMs_}, {"drawMs", drawMs_}, {"overBudget", overBudget_},
                {"longestMs", longestMs_}}},
      {"memoryBytes", emscripten_get_heap_size()},
  };
  state.update(FrameState::Of(shown_));
  return state.dump();
}

}  // namespace web
