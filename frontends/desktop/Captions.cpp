// Caption texts per kind of sound, kept on screen for a few seconds, newest at the bottom.
#include "frontends/desktop/Captions.h"

#include <algorithm>

#include "frontends/desktop/SoundSynth.h"

namespace desktop {
namespace {

constexpr double kShowSeconds = 3.0;
constexpr std::size_t kMaxShown = 3;

}  // namespace

std::string Captions::For(std::string_view clipName) {
  switch (ClassifySound(clipName)) {
    case SoundKind::Hum:
      return "[generator hums]";
    case SoundKind::Bark:
      return "[dog barks]";
    case SoundKind::Call:
      return "[phone rings]";
    case SoundKind::Door:
      return "[a door creaks]";
    case SoundKind::Steps:
      return "[footsteps]";
    case SoundKind::Click:
      return "[click]";
    case SoundKind::Glitch:
      return "[camera signal breaks up]";
    case SoundKind::Scream:
      return "[SCREAM]";
    case SoundKind::WinMusic:
      return "[six o'clock chime]";
    case SoundKind::Voice:
      return "[a voice speaks]";
    case SoundKind::Spawn:
      return "[something moves]";
    case SoundKind::Ambience:
    case SoundKind::MenuTrack:
    case SoundKind::Tone:
      break;
  }
  return {};
}

void Captions::Heard(std::string_view clipName, double now) {
  std::string text = For(clipName);
  if (text.empty()) return;
  // The same sound again refreshes its caption instead of stacking a copy.
  std::erase_if(shown_, [&](const Shown& s) { return s.text == text; });
  shown_.push_back({std::move(text), now + kShowSeconds});
  while (shown_.size() > kMaxShown) shown_.pop_front();
}

void Captions::Draw(Canvas& canvas, double now) {
  std::erase_if(shown_, [&](const Shown& s) { return s.until <= now; });
  float y = 720.0f - 70.0f * static_cast<float>(shown_.size()) - 20.0f;
  for (const Shown& s : shown_) {
    canvas.Fill({340, y, 600, 60}, {0, 0, 0, 0.7f});
    canvas.Text(s.text, {340, y, 600, 60}, {1, 1, 0.85f, 1}, 30, TextAlign::Center, false, false);
    y += 70.0f;
  }
}

}  // namespace desktop
