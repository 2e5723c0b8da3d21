// Analog glitch: bands shifted by scan-line jitter and shake, a rolling vertical jump, colour drift as a
// red channel drawn apart. Digital glitch: blocks of the picture copied out of place.
#include "frontends/desktop/PostEffects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "frontends/desktop/PixelEffects.h"

namespace desktop {
namespace {

float Rand(std::uint64_t a, std::uint64_t b) {
  std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull) * 0xBF58476D1CE4E5B9ull;
  h ^= h >> 31;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 29;
  return static_cast<float>(h % 100000) / 100000.0f;
}

bool Contains(const std::string& s, const char* word) {
  std::string lower = s;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find(word) != std::string::npos;
}

// A transition state that says no length takes this long.
constexpr float kFadeSeconds = 0.8f;

}  // namespace

EffectState ReadEffects(engine::Scene& scene) {
  EffectState s;
  for (auto* g : scene.FindComponents<engine::DigitalGlitch>())
    if (g->enabled() && g->gameObject().activeInHierarchy()) s.digital = std::max(s.digital, g->intensity);
  for (auto* g : scene.FindComponents<engine::AnalogGlitch>()) {
    if (!g->enabled() || !g->gameObject().activeInHierarchy()) continue;
    s.scanLineJitter = std::max(s.scanLineJitter, g->scanLineJitter);
    s.verticalJump = std::max(s.verticalJump, g->verticalJump);
    s.horizontalShake = std::max(s.horizontalShake, g->horizontalShake);
    s.colorDrift = std::max(s.colorDrift, g->colorDrift);
  }
  // A scene transition closes to black, stays black while the next scene loads, and opens from black.
  for (auto* a : scene.FindComponents<engine::Animator>()) {
    if (!a->enabled() || !a->gameObject().activeInHierarchy()) continue;
    const float length = a->StateLength() > 0 ? a->StateLength() : kFadeSeconds;
    const float t = std::clamp(a->StateTime() / length, 0.0f, 1.0f);
    const std::string& state = a->CurrentState();
    if (Contains(state, "closing")) s.fade = std::max(s.fade, t);
    if (Contains(state, "closed")) s.fade = 1.0f;
    if (Contains(state, "opening")) s.fade = std::max(s.fade, 1.0f - t);
  }
  return s;
}

void PostEffects::Compose(const PixelBuffer& frame, PixelBuffer out, const EffectState& state,
                          std::uint64_t frameNumber, double seconds, int strips, bool reduceFlashing) {
  if (!frame.Valid() || !out.Valid()) return;
  if (state.scanLineJitter > 0.001f || state.verticalJump > 0.001f || state.horizontalShake > 0.001f ||
      state.colorDrift > 0.001f) {
    ComposeAnalog(frame, out, state, frameNumber, seconds, strips, reduceFlashing);
  } else {
    CopyScaled(frame, out);
  }
  if (state.digital > 0.001f) DisplaceBlocks(out, state.digital, frameNumber, reduceFlashing);
  if (state.fade > 0.003f) FadeToBlack(out, state.fade);
}

void PostEffects::ComposeAnalog(const PixelBuffer& frame, PixelBuffer out, const EffectState& state,
                                std::uint64_t frameNumber, double seconds, int strips, bool reduceFlashing) {
  const int n = std::max(1, strips);
  // The vertical jump rolls the picture upwards, faster and further the stronger it is.
  const int jump = state.verticalJump > 0.001f
                       ? static_cast<int>(std::fmod(seconds * (1.0 + 10.0 * state.verticalJump), 1.0) *
                                          state.verticalJump * out.height)
                       : 0;
  const float shake = (Rand(frameNumber, 7) - 0.5f) * state.horizontalShake * out.width * 0.2f;
  const int drift =
      reduceFlashing
          ? 0
          : static_cast<int>(state.colorDrift * out.width * 0.03f * (0.6f + 0.4f * std::sin(seconds * 40.0)));
  thread_local std::vector<int> columns;
  columns.resize(static_cast<std::size_t>(out.width));
  for (int x = 0; x < out.width; ++x) columns[static_cast<std::size_t>(x)] = x * frame.width / out.width;
  for (int y = 0; y < out.height; ++y) {
    const int band = y * n / out.height;
    // Scan-line jitter moves only some bands, more of them the stronger it is.
    float dx = shake;
    if (state.scanLineJitter > 0 &&
        Rand(frameNumber, static_cast<std::uint64_t>(band)) < state.scanLineJitter)
      dx += (Rand(frameNumber, band + 1000ull) - 0.5f) * state.scanLineJitter * out.width * 0.15f;
    const int shift = static_cast<int>(dx);
    const int sy = ((y + jump) % out.height) * frame.height / out.height;
    const std::uint32_t* in = frame.Row(sy);
    std::uint32_t* row = out.Row(y);
    // A shifted band wraps round, as a picture whose line sync slipped does.
    const int w = out.width;
    const int start = ((-shift) % w + w) % w;  // the input column the row begins with
    if (drift == 0 && frame.width == w) {
      std::memcpy(row, in + start, static_cast<std::size_t>(w - start) * 4);
      std::memcpy(row + (w - start), in, static_cast<std::size_t>(start) * 4);
      continue;
    }
    for (int x = 0; x < w; ++x) {
      int ox = x + start;
      if (ox >= w) ox -= w;
      std::uint32_t p = in[columns[static_cast<std::size_t>(ox)]];
      if (drift != 0) {
        // The red channel comes loose and slides apart from green and blue.
        const int rx = std::clamp(ox - drift, 0, w - 1);
        p = (p & 0xff00ffffu) | (in[columns[static_cast<std::size_t>(rx)]] & 0x00ff0000u);
      }
      row[x] = p;
    }
  }
}

void PostEffects::DisplaceBlocks(PixelBuffer out, float intensity, std::uint64_t frameNumber,
                                 bool reduceFlashing) {
  // Blocks of the picture copied out of place; they hold for two frames so the eye catches them.
  const int blocks = static_cast<int>(std::clamp(intensity, 0.0f, 1.0f) * 36);
  const std::uint64_t f = frameNumber / 2;
  for (int b = 0; b < blocks; ++b) {
    const int w =
        std::max(1, static_cast<int>(out.width * (0.05f + 0.3f * Rand(f, b * 5ull + 2) * intensity)));
    const int h = std::max(1, static_cast<int>(out.height * (0.01f + 0.08f * Rand(f, b * 5ull + 3))));
    const int sx = static_cast<int>(Rand(f, b * 5ull) * (out.width - w));
    const int sy = static_cast<int>(Rand(f, b * 5ull + 1) * (out.height - h));
    const int dx = static_cast<int>(Rand(f, b * 5ull + 4) * (out.width - w));
    // Some blocks lose colour channels: a flash of pure colour, unless flashes are reduced.
    const std::uint32_t mask =
        !reduceFlashing && b % 3 == 0 ? (b % 2 ? 0xffff00ffu : 0xff00ffffu) : 0xffffffffu;
    for (int y = 0; y < h; ++y) {
      std::uint32_t* row = out.Row(sy + y);
      if (dx < sx) {
        for (int x = 0; x < w; ++x) row[dx + x] = row[sx + x] & mask;
      } else {
        for (int x = w - 1; x >= 0; --x) row[dx + x] = row[sx + x] & mask;
      }
    }
  }
}

}  // namespace desktop
