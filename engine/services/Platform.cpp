// Platform services: settings state, the data folders and the guarded address opener.
#include "engine/services/Platform.h"

namespace engine {

Platform::Platform() = default;
void Platform::SetTargetFrameRate(int fps) {
  targetFrameRate_ = fps;
}
void Platform::SetQualityNames(std::vector<std::string> names) {
  qualityNames_ = std::move(names);
}
void Platform::SetQualityLevel(int level) {
  qualityLevel_ = level;
}
void Platform::SetResolution(int width, int height, bool fullScreen) {
  requestedWidth_ = width;
  requestedHeight_ = height;
  fullScreen_ = fullScreen;
}
void Platform::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}
void Platform::SetAudioPaused(bool paused) {
  audioPaused_ = paused;
}
int Platform::AddAudioPauseListener(std::function<void(bool)>) {
  return 0;
}
void Platform::RemoveAudioPauseListener(int) {}
bool Platform::OpenUrl(std::string_view) {
  return false;
}
bool Platform::IsOpenableUrl(std::string_view) {
  return false;
}
std::string Platform::PersistentDataPath() {
  return ResolveDataDir();
}
std::string Platform::GameDataPath() const {
  return NIGHTDESK_GAME_DATA_DIR;
}
std::string Platform::ResolveDataDir() const {
  return dataDirOverride_;
}

}  // namespace engine
