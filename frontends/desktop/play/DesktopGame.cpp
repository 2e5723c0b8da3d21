// The main loop, top to bottom: open the window, build the world, then each frame take input, advance
// the world, describe the frame, play its sounds, draw it unless it looks like the one on screen, and
// wait for the next, until the player quits (which saves).
#include "frontends/desktop/play/DesktopGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/LogMarkup.h"
#include "engine/services/Platform.h"
#include "frontends/desktop/AudioPlayer.h"
#include "frontends/desktop/play/GameWindow.h"
#include "frontends/desktop/play/HelpOverlay.h"
#include "frontends/desktop/play/KeyBindings.h"
#include "frontends/desktop/play/PlayerFeedback.h"
#include "frontends/render/FontFile.h"
#include "frontends/render/RenderQuality.h"
#include "frontends/render/Renderer.h"
#include "frontends/sim/ChanceRun.h"
#include "frontends/sim/ReplayRecorder.h"
#include "scenes/GameBoot.h"
#include "scenes/PlayerActions.h"
#include "scenes/PlayerPace.h"
#include "scenes/present/FramePresenter.h"
#include "scenes/present/PlayerOptions.h"

namespace desktop {
namespace {

// One running game: the window, the world and everything between them.
class Session {
 public:
  explicit Session(const DesktopOptions& options) : options_(options) {}
  ~Session();
  bool Open();
  void Loop();

  // Called from SDL's event filter, which a phone runs on its own thread as the app goes away: on the
  // main thread the world hears of it at once (and saves); otherwise at the top of the next frame.
  void Lifecycle(bool paused);

 private:
  void Handle(const SDL_Event& e);
  void HandleWindow(const SDL_WindowEvent& e);
  void HandleKey(const SDL_Keysym& key);
  void Tap(float windowX, float windowY, bool finger);
  void Drag(float windowX, float windowY);
  void ApplyResolution();
  void ReportSize();
  double Now() const { return engine::ToSeconds(world_->RealTime()); }
  present::PlayerOptions& Comfort() const { return engine::WorldLocal<present::PlayerOptions>(); }
  // The frame model of this moment, with the comfort options the command line holds on and the
  // window's own widgets on top.
  void PresentFrame();
  // Draws the frame and shows it; false, with nothing drawn, when it looks like the one on screen.
  bool DrawFrame();
  // Sleeps out the rest of the frame the settings' frame rate allows; after a frame that was not drawn,
  // any input ends the sleep at once.
  void WaitForNextFrame(Uint64 frameStart, bool drawn) const;

  DesktopOptions options_;
  GameWindow window_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<PlayerActions> actions_;
  std::unique_ptr<present::FramePresenter> presenter_;
  // What the player sees and hears now: taps and keys are judged against it.
  present::Frame shown_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<AudioPlayer> audio_;
  std::unique_ptr<PlayerFeedback> feedback_;
  HelpOverlay help_;
  SDL_threadID mainThread_ = 0;
  std::atomic<int> pendingLifecycle_{-1};  // -1 none, 0 resumed, 1 paused
  bool running_ = true;
  bool pointerDown_ = false;
  // The window's picture was lost or resized: the next frame is drawn even if it looks the same.
  bool redraw_ = true;
  std::uint64_t appliedRequests_ = 0;
};

int SDLCALL LifecycleFilter(void* user, SDL_Event* e) {
  auto* session = static_cast<Session*>(user);
  switch (e->type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING:
      session->Lifecycle(true);
      return 0;
    case SDL_APP_DIDENTERFOREGROUND:
      session->Lifecycle(false);
      return 0;
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_LOWMEMORY:
      return 0;
    default:
      return 1;
  }
}

Session::~Session() {
  SDL_SetEventFilter(nullptr, nullptr);
  if (audio_) audio_->StopAll();
  actions_.reset();
  presenter_.reset();
  world_.reset();  // the scene unloads: its save controller writes the file once more
  audio_.reset();
  feedback_.reset();
  renderer_.reset();  // while the window's GL context is still there
}

bool Session::Open() {
  // A finger and a mouse are two ways to the same tap: SDL must not turn one into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  std::string error;
  if (!window_.Open(options_.fullScreen, error)) {
    std::cerr << error << "\n";
    return false;
  }
  mainThread_ = SDL_ThreadID();
  SDL_SetEventFilter(LifecycleFilter, this);

  const std::uint64_t seed =
      options_.seed ? options_.seed
                    : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  world_ = std::make_unique<engine::World>(seed);
  world_->log().SetKeepLines(false);
  world_->log().SetSink([style = engine::LogMarkup::StyleFor(stderr)](const engine::LogLine& line) {
    std::fprintf(stderr, "%9.3f %s\n", engine::ToSeconds(line.realTime),
                 engine::LogMarkup::Render(line.text, style).c_str());
  });
  engine::Platform& platform = world_->platform();
  if (!options_.dataDir.empty()) platform.SetPersistentDataPath(options_.dataDir);
  platform.SetQualityNames(render::RenderQuality::Names());
  platform.SetQualityLevel(options_.quality.value_or(render::RenderQuality::Highest()));
  platform.SetSystemLanguage(engine::Platform::EnvironmentLanguage());
  ReportSize();
  // Every night played is kept as a replay beside the save: the small file a bug report needs.
  ReplayRecorder::Attach(*world_, [path = platform.PersistentDataPath() +
                                          "/last-night.replay"](const Replay& replay) { replay.Save(path); });
  // The custom night's chance is played out on a worker thread while the player chooses.
  ChanceRun::Attach(*world_);
  // The player's nights measure their pace, which the chance is played at.
  PlayerPace::Attach(*world_);
  actions_ = std::make_unique<PlayerActions>(*world_);
  presenter_ = std::make_unique<present::FramePresenter>(*world_);
  renderer_ = render::Renderer::Create(render::FontFile::Read(render::FontFile::Find()), error);
  if (!renderer_) {
    std::cerr << "nightdesk: the window cannot draw (" << error << ")\n";
    return false;
  }
  feedback_ = std::make_unique<PlayerFeedback>();
  if (!options_.mute) audio_ = std::make_unique<AudioPlayer>(platform.GameDataPath());
  if (!GameBoot::Start(*world_, options_.scene)) {
    std::cerr << "nightdesk: there is no scene called " << options_.scene << "\n";
    return false;
  }
  if (options_.quality) platform.SetQualityLevel(*options_.quality);
  return true;
}

void Session::Lifecycle(bool paused) {
  if (SDL_ThreadID() == mainThread_ && world_) {
    world_->SendApplicationPause(paused);
  } else {
    pendingLifecycle_ = paused ? 1 : 0;
  }
}

void Session::Tap(float windowX, float windowY, bool finger) {
  if (help_.IsOpen()) {
    help_.Close(*actions_);
    return;
  }
  float x = 0, y = 0;
  if (window_.ToCanvas(windowX, windowY, x, y)) presenter_->Input().Press(shown_, x, y, finger);
}

void Session::Drag(float windowX, float windowY) {
  float x = 0, y = 0;
  if (window_.ToCanvas(windowX, windowY, x, y)) presenter_->Input().Drag(x, y);
}

void Session::HandleWindow(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      world_->SendApplicationFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      world_->SendApplicationFocus(true);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      world_->SendApplicationPause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      world_->SendApplicationPause(false);
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      ReportSize();
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      redraw_ = true;
      break;
    default:
      break;
  }
}

void Session::HandleKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_F1 || key.sym == SDLK_h) {
    help_.Toggle(*actions_, shown_);
  } else if (key.sym == SDLK_F11) {
    window_.ToggleFullScreen();
    ReportSize();
  } else if (help_.IsOpen() && key.sym == SDLK_ESCAPE) {
    help_.Close(*actions_);
  } else {
    KeyBindings::Handle(key, *actions_, presenter_->Input(), shown_);
  }
}

void Session::Handle(const SDL_Event& e) {
  int w = 0, h = 0;
  window_.WindowSize(w, h);
  switch (e.type) {
    case SDL_QUIT:
      world_->SendApplicationPause(true);  // the save controller writes the file on pause
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(e.window);
      break;
    case SDL_FINGERDOWN:
      Tap(e.tfinger.x * w, e.tfinger.y * h, true);
      pointerDown_ = true;
      break;
    case SDL_FINGERMOTION:
      if (pointerDown_) Drag(e.tfinger.x * w, e.tfinger.y * h);
      break;
    case SDL_FINGERUP:
      pointerDown_ = false;
      presenter_->Input().Release();
      break;
    // Mouse events that SDL made from a finger are skipped, should a platform send them anyway.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Tap(static_cast<float>(e.button.x), static_cast<float>(e.button.y), false);
      pointerDown_ = true;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && pointerDown_)
        Drag(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      pointerDown_ = false;
      presenter_->Input().Release();
      break;
    case SDL_KEYDOWN:
      if (!e.key.repeat) HandleKey(e.key.keysym);
      break;
    default:
      break;
  }
}

void Session::ReportSize() {
  int w = 0, h = 0;
  window_.PixelSize(w, h);
  if (world_) world_->platform().SetScreenSize(w, h);
}

// The settings may ask for a resolution. A window takes the size; the full-screen flag that a phone's
// settings screen always asks for is left to the player here (F11, --fullscreen), so opening the
// settings never throws a desktop window into full screen.
void Session::ApplyResolution() {
  const engine::Platform& platform = world_->platform();
  if (platform.ResolutionRequests() == appliedRequests_) return;
  appliedRequests_ = platform.ResolutionRequests();
  window_.RequestSize(platform.ScreenWidth(), platform.ScreenHeight());
  ReportSize();
}

void Session::PresentFrame() {
  if (options_.captions) Comfort().captions = true;
  if (options_.reduceFlashing) Comfort().reduceFlashing = true;
  presenter_->Present(shown_);
  help_.AddTo(shown_, Now(), *world_);
}

bool Session::DrawFrame() {
  if (!redraw_ && renderer_->LooksLikeLast(shown_)) return false;
  redraw_ = false;
  renderer_->Draw(shown_, window_.BeginFrame());
  window_.Swap();
  return true;
}

void Session::WaitForNextFrame(Uint64 frameStart, bool drawn) const {
  const int fps = world_->platform().TargetFrameRate() > 0 ? world_->platform().TargetFrameRate() : 60;
  const double budget = 1.0 / std::clamp(fps, 10, 240);
  const double spent =
      static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(SDL_GetPerformanceFrequency());
  if (spent >= budget) return;
  const auto rest = static_cast<int>((budget - spent) * 1000.0);
  if (drawn)
    SDL_Delay(static_cast<Uint32>(rest));
  else
    SDL_WaitEventTimeout(nullptr, rest);
}

void Session::Loop() {
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (running_) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    // 1. Input: the lifecycle first, then taps, drags and keys, judged against the frame on screen.
    if (const int pending = pendingLifecycle_.exchange(-1); pending >= 0)
      world_->SendApplicationPause(pending == 1);
    SDL_Event e;
    while (running_ && SDL_PollEvent(&e)) Handle(e);
    if (!running_) break;
    // 2. The world moves on by the real time that passed; a stall (a dragged window, a debugger) must
    //    not throw the night forward in one step.
    const double dt = std::min(static_cast<double>(frameStart - last) / ticksPerSecond, 0.25);
    last = frameStart;
    world_->Advance(engine::Seconds(dt));
    ApplyResolution();
    // 3. The frame model of this moment: what the player sees, hears and can tap.
    PresentFrame();
    // 4. Sound and the rumble, from the frame's cues.
    if (audio_) audio_->Play(shown_);
    feedback_->Feel(shown_);
    // 5. The picture, unless nothing on screen changed (a paused game, a still menu).
    const bool drawn = DrawFrame();
    // 6. The rest of the frame: asleep.
    WaitForNextFrame(frameStart, drawn);
  }
}

}  // namespace

int DesktopGame::Run(const DesktopOptions& options) {
  Session session(options);
  if (!session.Open()) return 1;
  session.Loop();
  return 0;
}

}  // namespace desktop
