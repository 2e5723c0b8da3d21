// Voices on OpenAL sources: a start takes a free source, gives it the sound's buffer for its place and
// places it; a move that changes what the sound passes through swaps the buffer where it stands.
#include "frontends/sound/AlPlayer.h"

#include <algorithm>

namespace sound {

AlPlayer::AlPlayer(SoundLibrary& library) : library_(library) {
  sources_.resize(kSources);
  alGenSources(kSources, sources_.data());
  if (alGetError() != AL_NO_ERROR) sources_.clear();
  for (ALuint source : sources_) {
    // Distance is the game's own (SoundStage): OpenAL only turns a sound towards its direction.
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcef(source, AL_REFERENCE_DISTANCE, 1.0f);
  }
}

AlPlayer::~AlPlayer() {
  for (ALuint source : sources_) alSourceStop(source);
  for (ALuint source : sources_) alSourcei(source, AL_BUFFER, 0);
  if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  for (const auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

ALuint AlPlayer::Buffer(const TreatedKey& key) {
  if (auto it = buffers_.find(key); it != buffers_.end()) return it->second;
  std::optional<Pcm> pcm = library_.Take(key);
  if (!pcm) return 0;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // A sound of no samples still gets one, silent: its voice starts and ends like any other.
  if (pcm->samples.empty()) pcm->samples.push_back(0);
  alBufferData(buffer, AL_FORMAT_MONO16, pcm->samples.data(),
               static_cast<ALsizei>(pcm->samples.size() * sizeof(std::int16_t)), pcm->sampleRate);
  buffers_.emplace(key, buffer);
  return buffer;
}

// A source no voice holds, or one whose sound has played out (its voice's stop is still to come).
ALuint AlPlayer::FreeSource() {
  for (ALuint source : sources_) {
    const bool held = std::any_of(voices_.begin(), voices_.end(),
                                  [&](const auto& entry) { return entry.second.source == source; });
    if (!held) return source;
  }
  for (auto it = voices_.begin(); it != voices_.end(); ++it) {
    ALint state = 0;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) {
      const ALuint source = it->second.source;
      voices_.erase(it);
      return source;
    }
  }
  return 0;
}

void AlPlayer::Place(const Playing& playing) const {
  const ALuint source = playing.source;
  const Staging& staging = playing.staging;
  alSourcef(source, AL_GAIN, playing.gain * staging.gain);
  if (staging.headLocked) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, AL_FALSE);
  } else {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcefv(source, AL_POSITION, staging.position.data());
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, AL_TRUE);
  }
}

bool AlPlayer::Start(std::uint32_t voice, const VoiceSound& sound, float gain, const present::Hearing& hearing) {
  Stop(voice);
  const Staging staging = stage_.Place(hearing);
  const SoundKey key = SoundKey::Of(sound);
  const ALuint buffer = Buffer({key, staging.treatment});
  if (!buffer) return false;
  const ALuint source = FreeSource();
  if (!source) return true;  // every source busy: this sound is dropped
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(source, AL_LOOPING, sound.loop ? AL_TRUE : AL_FALSE);
  Playing& playing = voices_[voice] = {source, key, gain, hearing, staging};
  Place(playing);
  if (!paused_) alSourcePlay(source);
  ++started_;
  return true;
}

void AlPlayer::Stop(std::uint32_t voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  alSourceStop(it->second.source);
  alSourcei(it->second.source, AL_BUFFER, 0);
  voices_.erase(it);
}

void AlPlayer::SetGain(std::uint32_t voice, float gain) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.gain = gain;
  alSourcef(it->second.source, AL_GAIN, gain * it->second.staging.gain);
}

void AlPlayer::Move(std::uint32_t voice, const present::Hearing& hearing) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Playing& playing = it->second;
  playing.hearing = hearing;
  const Staging staging = stage_.Place(hearing);
  if (staging.treatment != playing.staging.treatment) {
    // Another filter: the same sound as that place treats it, on from where it stood. Until it is made
    // the sound goes on as it was.
    const ALuint buffer = Buffer({playing.sound, staging.treatment});
    if (buffer) {
      ALfloat offset = 0;
      ALint state = 0;
      alGetSourcef(playing.source, AL_SEC_OFFSET, &offset);
      alGetSourcei(playing.source, AL_SOURCE_STATE, &state);
      alSourceStop(playing.source);
      alSourcei(playing.source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcef(playing.source, AL_SEC_OFFSET, offset);
      if (state == AL_PLAYING || state == AL_PAUSED) alSourcePlay(playing.source);
      if (state == AL_PAUSED) alSourcePause(playing.source);
    } else {
      playing.staging.position = staging.position;
      Place(playing);
      return;
    }
  }
  playing.staging = staging;
  Place(playing);
}

void AlPlayer::Listen(const present::View& view) {
  stage_.Listen(view);
  const Ear& ear = stage_.ear();
  alListenerfv(AL_POSITION, ear.position.data());
  alListenerfv(AL_ORIENTATION, ear.orientation.data());
  // Distances changed with the eye: every placed voice's gain with them.
  for (auto& [voice, playing] : voices_) {
    (void)voice;
    if (playing.staging.headLocked) continue;
    playing.staging.gain = stage_.Place(playing.hearing).gain;
    alSourcef(playing.source, AL_GAIN, playing.gain * playing.staging.gain);
  }
}

void AlPlayer::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (const auto& [voice, playing] : voices_) {
    (void)voice;
    ALint state = 0;
    alGetSourcei(playing.source, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(playing.source);
    if (!paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(playing.source);
  }
}

}  // namespace sound
