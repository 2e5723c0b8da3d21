// Caption texts by kind of sound, and the few that stay on screen.
#include "scenes/present/CaptionBoard.h"

#include <algorithm>

namespace present {

std::string_view CaptionBoard::TextOf(CueKind kind) {
  switch (kind) {
    case CueKind::DoorLeft:
      return "[left door creaks]";
    case CueKind::DoorRight:
      return "[right door creaks]";
    case CueKind::GeneratorHum:
      return "[generator hums]";
    case CueKind::DogBark:
      return "[dog barks]";
    case CueKind::FamilyCall:
      return "[phone rings]";
    case CueKind::JohnCreak:
      return "[something creaks]";
    case CueKind::VarnokSteps:
      return "[footsteps]";
    case CueKind::ImportantKnock:
      return "[knocking]";
    case CueKind::ThinBreath:
      return "[heavy breathing]";
    case CueKind::ThinLeave:
      return "[something leaves]";
    case CueKind::DominikRise:
      return "[something rises]";
    case CueKind::QuorrinHum:
      return "[a low hum]";
    case CueKind::Scream:
      return "[SCREAM]";
    case CueKind::EventAnnounce:
      return "[a voice booms]";
    case CueKind::CameraLag:
      return "[camera signal breaks up]";
    case CueKind::Static:
    case CueKind::Glitch:
      return "[static]";
    case CueKind::WinMusic:
      return "[six o'clock chime]";
    case CueKind::Voice:
      return "[a voice speaks]";
    case CueKind::None:
    case CueKind::Ambience:
    case CueKind::CameraClick:
    case CueKind::LampClick:
    case CueKind::KillSting:
    case CueKind::History:
    case CueKind::MenuTrack:
    case CueKind::Click:
    case CueKind::Tone:
      break;
  }
  return {};
}

void CaptionBoard::Heard(std::string_view text, double now) {
  Shown* begin = shown_.data();
  Shown* end = begin + count_;
  // The same sound again refreshes its caption; else the oldest gives way when the board is full.
  Shown* gone = std::find_if(begin, end, [&](const Shown& s) { return s.text == text; });
  if (gone == end && count_ == kMaxShown) gone = begin;
  if (gone != end) {
    std::rotate(gone, gone + 1, end);
    --count_;
  }
  shown_[count_++] = {text, now + kShowSeconds};
}

void CaptionBoard::Present(Frame& frame, double now) {
  for (const Cue& cue : frame.cues)
    if (cue.event == CueEvent::Start)
      if (const std::string_view text = TextOf(cue.kind); !text.empty()) Heard(text, now);
  const auto end = std::remove_if(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(count_),
                                  [&](const Shown& s) { return s.until <= now; });
  count_ = static_cast<std::size_t>(end - shown_.begin());
  for (std::size_t i = 0; i < count_; ++i) {
    const double left = shown_[i].until - now;
    const float alpha = static_cast<float>(std::min(1.0, left / kFadeSeconds));
    frame.captions.push_back({frame.AddText(shown_[i].text), alpha});
  }
}

}  // namespace present
