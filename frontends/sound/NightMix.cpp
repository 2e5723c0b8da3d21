// Frames to mixed sample frames at the world's real time; the mix to a RIFF WAVE file.
#include "frontends/sound/NightMix.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "engine/core/World.h"
#include "engine/services/Platform.h"

namespace sound {

NightMix::NightMix(engine::World& world)
    : world_(world), presenter_(world), out_(world.platform().GameDataPath(), SoundOut::Output::Loopback) {}

// What the frame changed is heard from its end on: the time it covered is mixed first, as it sounded
// before it. Every sound is made whole before it is asked for, so each starts exactly at its frame.
void NightMix::Frame() {
  const auto until =
      static_cast<std::int64_t>(std::llround(engine::ToSeconds(world_.RealTime()) * SoundOut::kSampleRate));
  if (until > mixed_) {
    const std::size_t frames = static_cast<std::size_t>(until - mixed_);
    const std::size_t at = samples_.size();
    samples_.resize(at + frames * SoundOut::kChannels);
    out_.Render(samples_.data() + at, frames);
    mixed_ = until;
  }
  presenter_.Present(frame_);
  out_.Play(frame_, -1);
}

namespace {

void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string NightMix::Write(const std::string& path) const {
  const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * sizeof(std::int16_t));
  std::string file;
  file.reserve(44 + dataBytes);
  file += "RIFF";
  Put(file, 36 + dataBytes, 4);
  file += "WAVEfmt ";
  Put(file, 16, 4);
  Put(file, 1, 2);  // PCM
  Put(file, SoundOut::kChannels, 2);
  Put(file, SoundOut::kSampleRate, 4);
  Put(file, SoundOut::kSampleRate * SoundOut::kChannels * 2, 4);
  Put(file, SoundOut::kChannels * 2, 2);
  Put(file, 16, 2);
  file += "data";
  Put(file, dataBytes, 4);
  for (float s : samples_) {
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(file, static_cast<std::uint16_t>(v), 2);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) return "cannot write " + path;
  return {};
}

}  // namespace sound
