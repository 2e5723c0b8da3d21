// Sounds to page buffers by kind, variant, length and looping; voices to buffer sources.
#include "frontends/web/PageAudio.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace web {
namespace {

extern "C" {
// Carries the cue tracker's voices to audio functions in the page. Play runs a frame: the tracker
// calls back into the VoiceBackend overrides, then MakePieces works on unfinished sounds. Start
// gets its buffer from Buffer, which finds it, makes it at once or queues it in making_; a queued
// sound moves to buffers_ when whole, where a later Start finds it.
int nightdesk_audio_open();
int nightdesk_audio_buffer(const std::int16_t* samples, int count, int sampleRate);
void nightdesk_audio_start(int voice, int buffer, int loop, float gain);
void nightdesk_audio_stop(int voice);
void nightdesk_audio_gain(int voice, float gain);
void nightdesk_audio_pause(int paused);
int nightdesk_audio_state();
int nightdesk_audio_voices_started();
}

}  // namespace

PageAudio::PageAudio() : open_(nightdesk_audio_open() != 0) {}

int PageAudio::State() {
  return nightdesk_audio_state();
}

int PageAudio::VoicesStarted() {
  return nightdesk_audio_voices_started();
}

void PageAudio::Play(const present::Frame& frame) {
  if (!open_) return;
  tracker_.Apply(frame, *this);
  MakePieces();
}

int PageAudio::Upload(std::vector<std::int16_t> samples) {
  return nightdesk_audio_buffer(samples.data(), static_cast<int>(samples.size()), kSampleRate);
}

// Pieces of the sounds still being made, until this frame's time for them is spent: the one nearest its
// end first, so an effect waits for no minute of music.
void PageAudio::MakePieces() {
  // The clock is read only between pieces, so a frame can run over by up to one piece.
  const double until = emscripten_get_now() + kMakingMsPerFrame;
  while (!making_.empty() && emscripten_get_now() < until) {
    // Ranked by samples left, not by length: a 36-second track with 2,000 to go comes before a
    // fresh 3-second bark with 66,150.
    const auto it = std::min_element(making_.begin(), making_.end(), [](const auto& a, const auto& b) {
      return a.second.Total() - a.second.Made() < b.second.Total() - b.second.Made();
    });
    if (!it->second.Continue(kPieceSamples)) continue;
    // Take empties the making, so its entry is erased right after; the key is read from it first.
    buffers_[it->first] = Upload(it->second.Take());
    making_.erase(it);
  }
}

std::optional<int> PageAudio::Buffer(const sound::VoiceSound& sound) {
  const sound::SoundKey key = sound::SoundKey::Of(sound);
  if (const auto made = buffers_.find(key); made != buffers_.end()) return made->second;
  // Already queued: the empty answer makes Start return false without beginning the same sound
  // twice.
  if (making_.contains(key)) return std::nullopt;
  // The rounded length is used, so all sounds sharing a key are made alike: 1.2344 s becomes 1.234
  // s.
  const double seconds = key.Seconds();
  sound::SoundSynth::Making making = synth_.Begin(sound.kind, sound.variant, seconds, sound.loop);
  // Judged by the resolved length, since 0 means the natural one: a door at 0 lasts 1.2 s and is
  // queued, a click at 0.08 s is made here.
  if (sound::SoundSynth::PlayedSeconds(sound.kind, seconds, sound.loop) > kInstantSeconds) {
    making_.emplace(key, std::move(making));
    return std::nullopt;
  }
  making.Continue(making.Total());
  return buffers_[key] = Upload(making.Take());
}

bool PageAudio::Start(std::uint32_t voice, const sound::VoiceSound& sound, float gain) {
  const std::optional<int> buffer = Buffer(sound);
  if (!buffer) return false;
  nightdesk_audio_start(static_cast<int>(voice), *buffer, sound.loop ? 1 : 0, gain);
  return true;
}

void PageAudio::Stop(std::uint32_t voice) {
  nightdesk_audio_stop(static_cast<int>(voice));
}

void PageAudio::SetGain(std::uint32_t voice, float gain) {
  nightdesk_audio_gain(static_cast<int>(voice), gain);
}

void PageAudio::SetPaused(bool paused) {
  nightdesk_audio_pause(paused ? 1 : 0);
}

}  // namespace web
