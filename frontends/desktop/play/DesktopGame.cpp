// The main loop, top to bottom: open the window, build the world, then each frame take input, advance
// the world, play its sounds and show its picture, until the player quits (which saves).
#include "frontends/desktop/play/DesktopGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/World.h"
#include "engine/core/WorldLocal.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlayerOptions.h"
#include "frontends/desktop/AudioPlayer.h"
#include "frontends/desktop/Captions.h"
#include "frontends/desktop/FrameRenderer.h"
#include "frontends/desktop/QualityLevels.h"
#include "frontends/desktop/SoundSynth.h"
#include "frontends/desktop/TapPicker.h"
#include "frontends/desktop/play/GameScenes.h"
#include "frontends/desktop/play/HelpOverlay.h"
#include "frontends/desktop/play/KeyBindings.h"
#include "scenes/PlayerActions.h"

namespace desktop {
namespace {

constexpr int kCanvasW = 1280, kCanvasH = 720;

SDL_Rect Letterbox(int outW, int outH) {
  const double scale = std::min(static_cast<double>(outW) / kCanvasW, static_cast<double>(outH) / kCanvasH);
  const int w = static_cast<int>(kCanvasW * scale), h = static_cast<int>(kCanvasH * scale);
  return {(outW - w) / 2, (outH - h) / 2, w, h};
}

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
  void Tap(float windowX, float windowY, bool finger);
  void Drag(float windowX, float windowY);
  bool ToCanvas(float windowX, float windowY, float& x, float& y) const;
  void ApplyResolution();
  void ReportSize();
  void Present();
  void Feedback(const engine::AudioSource& source);
  void Rumble(float strength, std::uint32_t ms);
  void WatchKill();
  void ToggleFullScreen();
  FrameOptions Options();

  DesktopOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;
  SDL_Haptic* haptic_ = nullptr;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<PlayerActions> actions_;
  std::unique_ptr<FrameRenderer> frame_;
  std::unique_ptr<AudioPlayer> audio_;
  Captions captions_;
  SDL_threadID mainThread_ = 0;
  std::atomic<int> pendingLifecycle_{-1};  // -1 none, 0 resumed, 1 paused
  bool running_ = true;
  bool help_ = false;
  bool pointerDown_ = false;
  bool killShown_ = false;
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
  world_.reset();  // the scene unloads: its save controller writes the file once more
  audio_.reset();
  frame_.reset();
  if (haptic_) SDL_HapticClose(haptic_);
  if (screen_) SDL_DestroyTexture(screen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Session::Open() {
  // A finger and a mouse are two ways to the same tap: SDL must not turn one into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // Without a display SDL falls back to its offscreen driver, which shows nothing: unless the player asked
  // for that driver by name, that is no display.
  bool started = false;
#if defined(__linux__) && !defined(__ANDROID__)
  // A Linux desktop without X or Wayland: say so before SDL's drivers print their own complaints.
  const bool noDisplay =
      !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER");
#else
  const bool noDisplay = false;
#endif
  if (!noDisplay) started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  const std::string driver = started && SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const bool headless = driver == "offscreen" || driver == "dummy";
  if (!started || (headless && !std::getenv("SDL_VIDEODRIVER"))) {
    std::cerr << "nightdesk: no display to open a window on ("
              << (noDisplay ? std::string("neither DISPLAY nor WAYLAND_DISPLAY is set")
                  : started ? "only SDL's " + driver + " video driver"
                            : std::string(SDL_GetError()))
              << "); run it on a virtual display with `xvfb-run nightdesk`, or draw pictures without one: "
                 "`nightdesk screenshot --scene Night1 --out night1.png`\n";
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Night Desk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasW, kCanvasH,
                             flags);
  if (!window_) {
    std::cerr << "nightdesk: the window did not open (" << SDL_GetError() << ")\n";
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 180);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::cerr << "nightdesk: no renderer for the window (" << SDL_GetError() << ")\n";
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  screen_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kCanvasW, kCanvasH);
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
      SDL_HapticClose(haptic_);
      haptic_ = nullptr;
    }
  }
  mainThread_ = SDL_ThreadID();
  SDL_SetEventFilter(LifecycleFilter, this);

  const std::uint64_t seed =
      options_.seed ? options_.seed
                    : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  world_ = std::make_unique<engine::World>(seed);
  world_->log().SetKeepLines(false);
  world_->log().SetSink([](const engine::LogLine& line) {
    std::fprintf(stderr, "%9.3f %s\n", engine::ToSeconds(line.realTime), line.text.c_str());
  });
  engine::Platform& platform = world_->platform();
  if (!options_.dataDir.empty()) platform.SetPersistentDataPath(options_.dataDir);
  platform.SetQualityNames(QualityLevels::Names());
  platform.SetQualityLevel(options_.quality.value_or(QualityLevels::Highest()));
  ReportSize();
  actions_ = std::make_unique<PlayerActions>(*world_);
  frame_ = std::make_unique<FrameRenderer>();
  if (!options_.mute) audio_ = std::make_unique<AudioPlayer>();
  world_->scenes().OnSceneActivated([this](engine::Scene& scene) {
    if (audio_) audio_->Prepare(scene);
    killShown_ = false;
  });
  if (!StartGame(*world_, options_.scene)) {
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

bool Session::ToCanvas(float windowX, float windowY, float& x, float& y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const SDL_Rect box = Letterbox(w, h);
  if (box.w <= 0 || box.h <= 0) return false;
  x = std::clamp((windowX - box.x) * kCanvasW / static_cast<float>(box.w), 0.0f, kCanvasW - 1.0f);
  y = std::clamp((windowY - box.y) * kCanvasH / static_cast<float>(box.h), 0.0f, kCanvasH - 1.0f);
  return true;
}

void Session::Tap(float windowX, float windowY, bool finger) {
  if (help_) {
    help_ = false;
    return;
  }
  float x = 0, y = 0;
  engine::Scene* scene = world_->scenes().Active();
  if (!scene || !ToCanvas(windowX, windowY, x, y)) return;
  // The widgets and the office as they stand now: an earlier tap of this batch may have changed them.
  UiLayout layout;
  layout.Build(*scene, engine::ToSeconds(world_->RealTime()));
  if (frame_->Input().Press(layout, x, y, finger)) return;
  SceneVisuals visuals;
  GatherVisuals(*scene, visuals, engine::ToSeconds(world_->RealTime()));
  if (engine::GameObject* target = PickObject(*scene, visuals, x, y)) world_->Tap(*target);
}

void Session::Drag(float windowX, float windowY) {
  float x = 0, y = 0;
  if (ToCanvas(windowX, windowY, x, y)) frame_->Input().Drag(x, y);
}

void Session::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  ReportSize();
}

void Session::Handle(const SDL_Event& e) {
  int w = 0, h = 0;
  switch (e.type) {
    case SDL_QUIT:
      world_->SendApplicationPause(true);  // the save controller writes the file on pause
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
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
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          ReportSize();
          break;
        default:
          break;
      }
      break;
    case SDL_FINGERDOWN:
      SDL_GetWindowSize(window_, &w, &h);
      Tap(e.tfinger.x * w, e.tfinger.y * h, true);
      pointerDown_ = true;
      break;
    case SDL_FINGERMOTION:
      SDL_GetWindowSize(window_, &w, &h);
      if (pointerDown_) Drag(e.tfinger.x * w, e.tfinger.y * h);
      break;
    case SDL_FINGERUP:
      pointerDown_ = false;
      frame_->Input().Release();
      break;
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
      frame_->Input().Release();
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F1 || e.key.keysym.sym == SDLK_h) {
        help_ = !help_;
      } else if (e.key.keysym.sym == SDLK_F11) {
        ToggleFullScreen();
      } else if (help_ && e.key.keysym.sym == SDLK_ESCAPE) {
        help_ = false;
      } else {
        UiLayout layout;
        if (engine::Scene* scene = world_->scenes().Active())
          layout.Build(*scene, engine::ToSeconds(world_->RealTime()));
        KeyBindings::Handle(e.key.keysym, *actions_, frame_->Input(), layout);
      }
      break;
    default:
      break;
  }
}

// The game's resolution label shows real pixels, which a high-density screen has more of than points.
void Session::ReportSize() {
  if (!world_ || !window_) return;
  int w = 0, h = 0;
  if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0)
    SDL_GetWindowSize(window_, &w, &h);
  world_->platform().SetScreenSize(w, h);
}

// The settings may ask for a resolution. A window takes the size; the full-screen flag that a phone's
// settings screen always asks for is left to the player here (F11, --fullscreen), so opening the
// settings never throws a desktop window into full screen.
void Session::ApplyResolution() {
  const engine::Platform& platform = world_->platform();
  if (platform.ResolutionRequests() == appliedRequests_) return;
  appliedRequests_ = platform.ResolutionRequests();
  const int w = platform.ScreenWidth(), h = platform.ScreenHeight();
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0 && w >= 320 && h >= 180) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww != w || wh != h) SDL_SetWindowSize(window_, w, h);
  }
  ReportSize();
}

void Session::Rumble(float strength, std::uint32_t ms) {
  if (haptic_ && engine::WorldLocal<engine::PlayerOptions>().vibration)
    SDL_HapticRumblePlay(haptic_, strength, ms);
}

void Session::Feedback(const engine::AudioSource& source) {
  if (!source.clip) return;
  const double now = engine::ToSeconds(world_->RealTime());
  if (options_.captions || engine::WorldLocal<engine::PlayerOptions>().captions)
    captions_.Heard(source.clip->name, now);
  if (ClassifySound(source.clip->name) == SoundKind::Scream) Rumble(0.7f, 400);
}

void Session::WatchKill() {
  // A kill screen coming up shakes the device once.
  bool shown = false;
  for (const UiNode& node : frame_->Layout().Nodes())
    if (const auto* image = node.object->GetComponent<engine::Image>();
        image && image->enabled() && image->sprite.rfind("Kill/", 0) == 0)
      shown = true;
  if (shown && !killShown_) Rumble(1.0f, 700);
  killShown_ = shown;
}

FrameOptions Session::Options() {
  FrameOptions o;
  o.quality = world_->platform().QualityLevel();
  o.reduceFlashing = options_.reduceFlashing || engine::WorldLocal<engine::PlayerOptions>().reduceFlashing;
  const double now = engine::ToSeconds(world_->RealTime());
  o.overlay = [this, now](Canvas& canvas) {
    captions_.Draw(canvas, now);
    if (help_)
      DrawHelp(canvas);
    else if (now < 6.0)
      DrawHelpHint(canvas);
  };
  return o;
}

void Session::Present() {
  SDL_Surface* picture = frame_->Output();
  SDL_UpdateTexture(screen_, nullptr, picture->pixels, picture->pitch);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect box = Letterbox(w, h);
  SDL_RenderCopy(renderer_, screen_, nullptr, &box);
  SDL_RenderPresent(renderer_);
}

void Session::Loop() {
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  while (running_) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    if (const int pending = pendingLifecycle_.exchange(-1); pending >= 0)
      world_->SendApplicationPause(pending == 1);
    SDL_Event e;
    while (running_ && SDL_PollEvent(&e)) Handle(e);
    if (!running_) break;
    // A stall (a dragged window, a debugger) must not throw the night forward in one step.
    const double dt = std::min((frameStart - last) / ticksPerSecond, 0.25);
    last = frameStart;
    world_->Advance(engine::Seconds(dt));
    ApplyResolution();
    engine::Scene* scene = world_->scenes().Active();
    if (audio_) {
      audio_->Sync(scene, world_->platform().AudioPaused(),
                   [this](const engine::AudioSource& source) { Feedback(source); });
    }
    frame_->Render(*world_, Options());
    WatchKill();
    Present();
    // Pace to the frame rate the settings chose (60 when the game leaves it open).
    const int fps = world_->platform().TargetFrameRate() > 0 ? world_->platform().TargetFrameRate() : 60;
    const double budget = 1.0 / std::clamp(fps, 10, 240);
    const double spent = (SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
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
