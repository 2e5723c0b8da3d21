// Device and application services: frame rate, quality, resolution, audio pause, folders, opening addresses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Platform {
 public:
  using UrlOpener = std::function<bool(const std::string& url)>;

  Platform();

  int TargetFrameRate() const { return targetFrameRate_; }
  // -1 means "as fast as the frontend likes"; other values below 1 are taken as -1.
  void SetTargetFrameRate(int fps);

  const std::vector<std::string>& QualityNames() const { return qualityNames_; }
  void SetQualityNames(std::vector<std::string> names);
  int QualityLevel() const { return qualityLevel_; }
  // Clamped to the known levels.
  void SetQualityLevel(int level);

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  bool FullScreen() const { return fullScreen_; }
  // What the game asks for. A headless world takes it as the screen at once; a frontend applies it (it
  // sees a new request by the counter) and reports the size it got through SetScreenSize.
  void SetResolution(int width, int height, bool fullScreen);
  void SetScreenSize(int width, int height);
  std::uint64_t ResolutionRequests() const { return resolutionRequests_; }

  bool AudioPaused() const { return audioPaused_; }
  void SetAudioPaused(bool paused);
  // Audio sources listen to pause changes to freeze and resume their playing time.
  int AddAudioPauseListener(std::function<void(bool paused)> listener);
  void RemoveAudioPauseListener(int id);

  // Opens an http or https address in the system browser; anything else is refused (false).
  bool OpenUrl(std::string_view url);
  // Tests replace the system opener (xdg-open); an empty function restores it.
  void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
  static bool IsOpenableUrl(std::string_view url);

  // The folder for save data, created on demand (see SetPersistentDataPath for the override).
  std::string PersistentDataPath();
  // The --data-dir option: wins over the environment. An empty path drops the override.
  void SetPersistentDataPath(std::string path) { dataDirOverride_ = std::move(path); }
  // The language the system's user reads, as the frontend found it ("de_DE.UTF-8" from the environment
  // on the desktop, "de-AT" from the browser); empty when it has not said.
  const std::string& SystemLanguage() const { return systemLanguage_; }
  void SetSystemLanguage(std::string language) { systemLanguage_ = std::move(language); }
  // The user's language as a desktop's environment gives it: LC_ALL, else LC_MESSAGES, else LANG.
  static std::string EnvironmentLanguage();

  // Where data/ of the game lives: env NIGHTDESK_GAME_DATA, else the folder the build was made with.
  std::string GameDataPath() const;
  void SetGameDataPath(std::string path) { gameDataOverride_ = std::move(path); }

 private:
  std::string ResolveDataDir() const;

  int targetFrameRate_ = -1;
  std::vector<std::string> qualityNames_;
  int qualityLevel_ = 0;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  std::uint64_t resolutionRequests_ = 0;
  bool fullScreen_ = false;
  bool audioPaused_ = false;
  std::vector<std::pair<int, std::function<void(bool)>>> audioPauseListeners_;
  int nextListenerId_ = 1;
  UrlOpener urlOpener_;
  std::string dataDirOverride_;
  std::string gameDataOverride_;
  std::string systemLanguage_;
};

}  // namespace engine
