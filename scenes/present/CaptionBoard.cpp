// Caption terms by kind of sound, and the few captions that stay on screen.
#include "scenes/present/CaptionBoard.h"

#include <algorithm>

#include "engine/services/Localization.h"

namespace present {

// Turns a frame's sound cues into fading caption lines. Present drives it: a cue that starts
// brings its own caption or the term picked here, Heard puts the text on the board with an end
// time, and Lines wraps what is left after the expired entries go. The first count_ slots of
// shown_ are in use, the one heard longest ago first, and both Heard and Present keep that order.
// A kind without a term gives an empty view, which Present takes as no caption.
std::string_view CaptionBoard::TermOf(CueKind kind) {
  switch (kind) {
    case CueKind::DoorLeft:
      return "Caption/DoorLeft";
    case CueKind::DoorRight:
      return "Caption/DoorRight";
    case CueKind::GeneratorHum:
      return "Caption/GeneratorHum";
    case CueKind::DogBark:
      return "Caption/DogBark";
    case CueKind::FamilyCall:
      return "Caption/FamilyCall";
    case CueKind::JohnCreak:
      return "Caption/JohnCreak";
    case CueKind::VarnokSteps:
      return "Caption/VarnokSteps";
    case CueKind::ImportantKnock:
      return "Caption/ImportantKnock";
    case CueKind::ThinBreath:
      return "Caption/ThinBreath";
    case CueKind::ThinLeave:
      return "Caption/ThinLeave";
    case CueKind::DominikRise:
      return "Caption/DominikRise";
    case CueKind::QuorrinHum:
      return "Caption/QuorrinHum";
    case CueKind::Scream:
      return "Caption/Scream";
    case CueKind::EventAnnounce:
      return "Caption/EventAnnounce";
    case CueKind::CameraLag:
      return "Caption/CameraLag";
    case CueKind::Static:
    case CueKind::Glitch:
      return "Caption/Static";
    case CueKind::WinMusic:
      return "Caption/WinMusic";
    case CueKind::ClockStrikes:
      return "Caption/ClockStrikes";
    case CueKind::Voice:
      return "Caption/Voice";
    case CueKind::VarnokScream:
      return "Caption/VarnokScream";
    case CueKind::JohnScream:
      return "Caption/JohnScream";
    case CueKind::QuorrinScream:
      return "Caption/QuorrinScream";
    case CueKind::DominikScream:
      return "Caption/DominikScream";
    case CueKind::EntityScream:
      return "Caption/EntityScream";
    case CueKind::None:
    case CueKind::Ambience:
    case CueKind::GeneratorStart:
    case CueKind::GeneratorStop:
    case CueKind::LampBuzz:
    case CueKind::CameraClick:
    case CueKind::LampClick:
    case CueKind::KillSting:
    case CueKind::KillBed:
    case CueKind::History:
    case CueKind::MenuTrack:
    case CueKind::Click:
    case CueKind::Tone:
      break;
  }
  return {};
}

void CaptionBoard::Heard(std::string_view term, double now, double seconds) {
  std::string text = terms_.Text(term);
  Shown* begin = shown_.data();
  Shown* end = begin + count_;
  // The same sound again refreshes its caption; else the oldest gives way when the board is full.
  Shown* gone = std::find_if(begin, end, [&](const Shown& s) { return s.text == text; });
  // Slot 0 was heard longest ago, so it gives way even if its end time is later than another's.
  if (gone == end && count_ == kMaxShown) gone = begin;
  if (gone != end) {
    // Moves the leaving entry to the last used slot and keeps the others in order: with A, B, C on
    // the board and B heard again, the slots become A, C, B, and the new B is written over the old
    // one.
    std::rotate(gone, gone + 1, end);
    --count_;
  }
  shown_[count_++] = {std::move(text), now + seconds};
}

// The returned views point into `text`, which must outlive them.
std::vector<std::string_view> CaptionBoard::Lines(std::string_view text, std::size_t letters) {
  const auto count = [](std::string_view s) {
    // Counts UTF-8 characters, not bytes, by skipping continuation bytes.
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  };
  std::vector<std::string_view> lines;
  std::size_t start = 0;  // of the line being filled
  std::size_t end = 0;    // of its last whole word
  // Runs one step past the last character so that the final word ends too. With 8 letters, "the
  // door is open" gives "the door" and "is open". A single word longer than the limit stays whole
  // on its own line.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != ' ') continue;
    // A word ends at `at`: it joins the line if the line still holds it.
    if (end > start && count(text.substr(start, at - start)) > letters) {
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    end = at;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

void CaptionBoard::Present(Frame& frame, double now, const Rect& strip) {
  for (const Cue& cue : frame.cues) {
    // A cue that stops removes nothing; its caption runs out by time.
    if (cue.event != CueEvent::Start) continue;
    // A clip with words of its own shows them while they are spoken.
    if (!cue.caption.empty()) {
      Heard(frame.Text(cue.caption), now, std::max(kShowSeconds, static_cast<double>(cue.length)));
    } else if (const std::string_view term = TermOf(cue.kind); !term.empty()) {
      Heard(term, now, kShowSeconds);
    }
  }
  // Runs after the cues are heard, so a caption refreshed in this frame stays.
  const auto end = std::remove_if(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(count_),
                                  [&](const Shown& s) { return s.until <= now; });
  count_ = static_cast<std::size_t>(end - shown_.begin());
  // A voice line's words run longer than the strip is wide: they take as many lines as they need.
  const float fullLine = strip.h / static_cast<float>(kMaxShown);
  const auto letters = static_cast<std::size_t>(strip.w / (fullLine * kLetterShare * kLetterWidth));
  std::size_t total = 0;
  for (std::size_t i = 0; i < count_; ++i) total += Lines(shown_[i].text, letters).size();
  // Up to kMaxShown lines keep the full height; twice as many are each half as tall.
  const float line = strip.h / static_cast<float>(std::max(total, kMaxShown));
  // Starts where the last line will end on the strip's bottom edge.
  float y = strip.y + strip.h - line * static_cast<float>(total);
  for (std::size_t i = 0; i < count_; ++i) {
    const double left = shown_[i].until - now;
    // Opaque until kFadeSeconds remain, then linear: half of that time left gives 0.5.
    const float alpha = static_cast<float>(std::min(1.0, left / kFadeSeconds));
    for (const std::string_view words : Lines(shown_[i].text, letters)) {
      frame.captions.push_back(
          {frame.AddText(words), alpha, {strip.x, y, strip.w, line}, line * kLetterShare});
      y += line;
    }
  }
}

}  // namespace present
