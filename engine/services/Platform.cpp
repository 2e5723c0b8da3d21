// Platform services: settings state, the data folders and the guarded address opener.
#include "engine/services/Platform.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/World.h"
#include "engine/services/Log.h"

#ifndef NIGHTDESK_GAME_DATA_DIR
#define NIGHTDESK_GAME_DATA_DIR "data"
#endif

namespace engine {
namespace {

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

void Report(std::string_view line) {
  if (World* world = World::CurrentOrNull()) world->log().Warning(line);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Runs the system opener with the address as its single argument: no shell ever sees the address.
// The opener runs in a grandchild so that no zombie is left behind and the game never waits for it.
bool LaunchSystemOpener(const std::string& url) {
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(argv[0], argv.data());
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Platform::Platform()
    : qualityNames_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, qualityLevel_(3) {}

void Platform::SetTargetFrameRate(int fps) {
  targetFrameRate_ = fps >= 1 ? fps : -1;
}

void Platform::SetQualityNames(std::vector<std::string> names) {
  qualityNames_ = std::move(names);
  SetQualityLevel(qualityLevel_);
}

void Platform::SetQualityLevel(int level) {
  const int last = std::max(0, static_cast<int>(qualityNames_.size()) - 1);
  qualityLevel_ = std::clamp(level, 0, last);
}

void Platform::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Report("Platform: ignored a screen resolution that is not positive");
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
  fullScreen_ = fullScreen;
  ++resolutionRequests_;
}

void Platform::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  screenWidth_ = width;
  screenHeight_ = height;
}

void Platform::SetAudioPaused(bool paused) {
  if (paused == audioPaused_) return;
  audioPaused_ = paused;
  // A listener may remove itself (or others) while being told; go over a copy.
  const auto listeners = audioPauseListeners_;
  for (const auto& [id, listener] : listeners) {
    const bool stillThere = std::any_of(audioPauseListeners_.begin(), audioPauseListeners_.end(),
                                        [id = id](const auto& entry) { return entry.first == id; });
    if (stillThere) listener(paused);
  }
}

int Platform::AddAudioPauseListener(std::function<void(bool)> listener) {
  const int id = nextListenerId_++;
  audioPauseListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Platform::RemoveAudioPauseListener(int id) {
  std::erase_if(audioPauseListeners_, [id](const auto& entry) { return entry.first == id; });
}

bool Platform::IsOpenableUrl(std::string_view url) {
  std::size_t hostStart = 0;
  if (StartsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else {
    return false;
  }
  if (hostStart >= url.size() || url[hostStart] == '/') return false;
  // Spaces and control characters are never part of an address; refusing them keeps odd text out of
  // the opener's argument.
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool Platform::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Report("Platform: refused to open an address that is not http or https");
    return false;
  }
  const std::string address(url);
  return urlOpener_ ? urlOpener_(address) : LaunchSystemOpener(address);
}

std::string Platform::ResolveDataDir() const {
  if (!dataDirOverride_.empty()) return dataDirOverride_;
  if (std::string dir = EnvOrEmpty("NIGHTDESK_DATA_DIR"); !dir.empty()) return dir;
  // XDG says a relative XDG_DATA_HOME is to be ignored.
  if (std::string xdg = EnvOrEmpty("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
    return (std::filesystem::path(xdg) / "nightdesk").string();
  }
  if (std::string home = EnvOrEmpty("HOME"); !home.empty()) {
    return (std::filesystem::path(home) / ".local" / "share" / "nightdesk").string();
  }
  return "nightdesk-data";
}

std::string Platform::PersistentDataPath() {
  std::string dir = ResolveDataDir();
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) Report("Platform: cannot create the data folder " + dir + ": " + error.message());
  return dir;
}

std::string Platform::GameDataPath() const {
  if (!gameDataOverride_.empty()) return gameDataOverride_;
  if (std::string dir = EnvOrEmpty("NIGHTDESK_GAME_DATA"); !dir.empty()) return dir;
  return NIGHTDESK_GAME_DATA_DIR;
}

// The precedence POSIX gives the categories: LC_ALL over LC_MESSAGES (the language of messages) over
// LANG.
std::string Platform::EnvironmentLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (std::string value = EnvOrEmpty(name); !value.empty()) return value;
  return {};
}

}  // namespace engine
