// Voices by source number: started on a Start cue, turned by Volume cues and the groups, moved by Move
// cues, gone on Stop.
#include "frontends/sound/CueTracker.h"

#include <algorithm>
#include <string>

namespace sound {

// The pointer goes into voices_, so it holds only until that vector grows or erases.
CueTracker::Voice* CueTracker::Find(std::uint32_t source) {
  const auto it =
      std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == source; });
  return it == voices_.end() ? nullptr : &*it;
}

// The product is clamped, not its factors: a volume of 2 in a group at 0.25 gives 0.5, and 2 at
// full group volume gives 1.
float CueTracker::Gain(const Voice& voice) const {
  return std::clamp(voice.volume * groups_[static_cast<std::size_t>(voice.group)], 0.0f, 1.0f);
}

// A Start cue is only recorded here; Apply starts the voice once the frame's cues are all
// followed, so a Start and Stop in one frame never reach the backend as a new sound.
void CueTracker::Follow(const present::Cue& cue, std::string_view language, VoiceBackend& backend) {
  Voice* voice = Find(cue.source);
  switch (cue.event) {
    case present::CueEvent::Start:
      // Playing again from the start: the old voice goes first.
      if (voice && voice->started) backend.Stop(voice->source);
      if (!voice) voice = &voices_.emplace_back();
      *voice = {cue.source,
                {cue.kind, cue.variant, cue.length, cue.loop,
                 IsSpoken(cue.kind) ? std::string(language) : std::string()},
                cue.group, cue.volume, cue.hearing, false};
      break;
    case present::CueEvent::Move:
      // A voice still waiting keeps the new place too, and later starts there.
      if (!voice) break;
      voice->hearing = cue.hearing;
      if (voice->started) backend.Move(voice->source, voice->hearing);
      break;
    case present::CueEvent::Stop:
      if (!voice) break;
      if (voice->started) backend.Stop(voice->source);
      voices_.erase(voices_.begin() + (voice - voices_.data()));
      break;
    case present::CueEvent::Volume:
      if (!voice) break;
      voice->volume = cue.volume;
      // groups_ still holds the previous frame's volumes here; if they changed, Apply sends the
      // gain again.
      if (voice->started) backend.SetGain(voice->source, Gain(*voice));
      break;
  }
}

// Pause and listener go first, so that voices started below meet the backend already in this
// frame's state.
void CueTracker::Apply(const present::Frame& frame, VoiceBackend& backend) {
  if (frame.audioPaused != paused_) {
    paused_ = frame.audioPaused;
    backend.SetPaused(paused_);
  }
  // listened_ makes the first frame send its view even when it equals the default one.
  if (!listened_ || !(frame.view == view_)) {
    listened_ = true;
    view_ = frame.view;
    backend.Listen(view_);
  }
  for (const present::Cue& cue : frame.cues) Follow(cue, frame.Text(frame.language), backend);
  // Compared before groups_ is overwritten, or no change would show.
  const bool regrouped = frame.groupVolume != groups_;
  groups_ = frame.groupVolume;
  for (Voice& voice : voices_) {
    if (!voice.started) {
      // False leaves the voice waiting for the next try; true ends the retries, even where
      // AlPlayer dropped the sound for want of a source.
      voice.started = backend.Start(voice.source, voice.sound, Gain(voice), voice.hearing);
    } else if (regrouped) {
      backend.SetGain(voice.source, Gain(voice));
    }
  }
}

void CueTracker::StartWaiting(VoiceBackend& backend) {
  for (Voice& voice : voices_)
    if (!voice.started) voice.started = backend.Start(voice.source, voice.sound, Gain(voice), voice.hearing);
}

void CueTracker::StopAll(VoiceBackend& backend) {
  for (const Voice& voice : voices_)
    if (voice.started) backend.Stop(voice.source);
  voices_.clear();
}

}  // namespace sound
