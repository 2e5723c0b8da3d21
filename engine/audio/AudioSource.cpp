// Audio source playing state on the world's real-time clock.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/services/Platform.h"

namespace engine {

// The listener captures this, so it must be removed before the source goes; 0 means Listen never
// registered one.
AudioSource::~AudioSource() {
  if (pauseListener_ != 0) world().platform().RemoveAudioPauseListener(pauseListener_);
}

void AudioSource::Listen() {
  if (pauseListener_ != 0) return;
  pauseListener_ = world().platform().AddAudioPauseListener([this](bool paused) { OnAudioPause(paused); });
}

void AudioSource::Play() {
  if (!clip || !enabled() || !gameObject().activeInHierarchy()) return;
  Listen();
  CancelEnd();
  endTurn_.reset();
  playing_ = true;
  ++playCount_;
  remaining_ = std::max(clip->length, Duration{0});
  startedAt_ = world().RealTime();
  // While audio is paused no end is scheduled: remaining_ holds the whole length until
  // OnAudioPause(false) schedules it.
  if (!world().platform().AudioPaused()) ScheduleEnd();
}

void AudioSource::Stop() {
  CancelEnd();
  playing_ = false;
  remaining_ = Duration{0};
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
  if (newClip == clip) return;
  Stop();
  clip = std::move(newClip);
}

void AudioSource::SetVolume(float v) {
  // std::clamp would let NaN through, so it becomes silence first.
  volume = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

float AudioSource::time() const {
  if (!playing_ || !clip) return 0.0f;
  Duration left = remaining_;
  // With an end pending, remaining_ is the time left as of startedAt_, so the time since then
  // comes off; without one it is already current.
  if (endEvent_ != kNoEvent) left = std::max(Duration{0}, startedAt_ + remaining_ - world().RealTime());
  return static_cast<float>(ToSeconds(clip->length - left));
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::ScheduleEnd() {
  if (loop) return;  // a looping clip plays until stopped
  startedAt_ = world().RealTime();
  const Duration due = startedAt_ + remaining_;
  // A resumed clip takes back the turn saved before the pause; Play and OnEnd clear it, so a fresh
  // start gets a new one.
  endEvent_ = endTurn_ ? world().AtRealTimeInTurn(due, [this] { OnEnd(); }, this, *endTurn_)
                       : world().AtRealTime(due, [this] { OnEnd(); }, this);
  endTurn_ = world().TurnOf(endEvent_);
}

void AudioSource::CancelEnd() {
  if (endEvent_ != kNoEvent) world().Cancel(endEvent_);
  endEvent_ = kNoEvent;
}

void AudioSource::OnEnd() {
  endEvent_ = kNoEvent;
  endTurn_.reset();
  playing_ = false;
  remaining_ = Duration{0};
}

void AudioSource::OnAudioPause(bool paused) {
  if (!playing_) return;
  if (paused) {
    // A 10 s clip started at 100 and paused at 104 keeps 100 + 10 - 104 = 6 s; resumed at 120, it
    // ends at 126.
    if (endEvent_ != kNoEvent)
      remaining_ = std::max(Duration{0}, startedAt_ + remaining_ - world().RealTime());
    CancelEnd();
  } else {
    ScheduleEnd();
  }
}

}  // namespace engine
