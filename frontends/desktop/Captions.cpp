// Caption texts per kind of sound, kept on screen for a few seconds, newest at the bottom.
#include "frontends/desktop/Captions.h"

#include <algorithm>

#include <cctype>
#include <utility>

namespace desktop {
namespace {

constexpr double kShowSeconds = 3.0;
constexpr std::size_t kMaxShown = 3;

}  // namespace

std::string Captions::For(std::string_view clipName) {
  std::string name(clipName);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Most specific words first: "DoorLeft" says which door, "QuorrinHum" is no generator.
  static constexpr std::pair<const char*, const char*> kByWord[] = {
      {"doorleft", "[left door creaks]"},
      {"doorright", "[right door creaks]"},
      {"generator", "[generator hums]"},
      {"shum", "[generator hums]"},
      {"bark", "[dog barks]"},
      {"call", "[phone rings]"},
      {"family", "[phone rings]"},
      {"door", "[a door creaks]"},
      {"creak", "[something creaks]"},
      {"step", "[footsteps]"},
      {"knock", "[knocking]"},
      {"breath", "[heavy breathing]"},
      {"leave", "[something leaves]"},
      {"rise", "[something rises]"},
      {"hum", "[a low hum]"},
      {"scream", "[SCREAM]"},
      {"announce", "[a voice booms]"},
      {"lag", "[camera signal breaks up]"},
      {"static", "[static]"},
      {"glitch", "[static]"},
      {"win", "[six o'clock chime]"},
      {"voice", "[a voice speaks]"},
  };
  for (const auto& [word, caption] : kByWord)
    if (name.find(word) != std::string::npos) return caption;
  // Music, ambience, clicks and stings tell nothing the screen does not show already.
  return {};
}

void Captions::Heard(std::string_view clipName, double now) {
  std::string text = For(clipName);
  if (text.empty()) return;
  // The same sound again refreshes its caption instead of stacking a copy.
  std::erase_if(shown_, [&](const Caption& s) { return s.text == text; });
  shown_.push_back({std::move(text), now + kShowSeconds});
  while (shown_.size() > kMaxShown) shown_.pop_front();
}

std::vector<std::string> Captions::Shown(double now) {
  std::erase_if(shown_, [&](const Caption& s) { return s.until <= now; });
  std::vector<std::string> texts;
  for (const Caption& s : shown_) texts.push_back(s.text);
  return texts;
}

void Captions::Draw(Canvas& canvas, double now) {
  std::erase_if(shown_, [&](const Caption& s) { return s.until <= now; });
  float y = 720.0f - 70.0f * static_cast<float>(shown_.size()) - 20.0f;
  for (const Caption& s : shown_) {
    canvas.Fill({340, y, 600, 60}, {0, 0, 0, 0.7f});
    canvas.Text(s.text, {340, y, 600, 60}, {1, 1, 0.85f, 1}, 30, TextAlign::Center, false, false);
    y += 70.0f;
  }
}

}  // namespace desktop
