// Analog glitch: bands shifted by scan-line jitter and shake, a rolling vertical jump, colour drift as a
// red channel drawn apart. Digital glitch: blocks of the picture copied out of place.
#include "frontends/desktop/PostEffects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"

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

// Scene transitions close to black and open from it over this long.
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
  for (auto* a : scene.FindComponents<engine::Animator>()) {
    if (!a->enabled() || !a->gameObject().activeInHierarchy()) continue;
    const float t = std::clamp(a->StateTime() / kFadeSeconds, 0.0f, 1.0f);
    if (Contains(a->CurrentState(), "closing")) s.fade = std::max(s.fade, t);
    if (Contains(a->CurrentState(), "opening")) s.fade = std::max(s.fade, 1.0f - t);
  }
  return s;
}

void PostEffects::Present(SDL_Renderer* renderer, SDL_Texture* frame, const SDL_Rect& dest,
                          const EffectState& state, std::uint64_t frameNumber, double seconds, int strips,
                          bool reduceFlashing) {
  int fw = 0, fh = 0;
  SDL_QueryTexture(frame, nullptr, nullptr, &fw, &fh);
  SDL_SetTextureColorMod(frame, 255, 255, 255);
  SDL_SetTextureAlphaMod(frame, 255);
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
  if (!state.Any()) {
    SDL_RenderCopy(renderer, frame, nullptr, &dest);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &dest);
    const float sx = static_cast<float>(dest.w) / fw;
    const int jump = state.verticalJump > 0
                         ? static_cast<int>(std::fmod(seconds * (1.0 + 10.0 * state.verticalJump), 1.0) *
                                            state.verticalJump * dest.h)
                         : 0;
    const float shake = (Rand(frameNumber, 7) - 0.5f) * state.horizontalShake * dest.w * 0.2f;
    const int drift =
        static_cast<int>(state.colorDrift * dest.w * 0.03f * (0.6f + 0.4f * std::sin(seconds * 40.0)));
    const int n = std::max(1, strips);
    for (int i = 0; i < n; ++i) {
      const int y0 = fh * i / n, y1 = fh * (i + 1) / n;
      const SDL_Rect src{0, y0, fw, y1 - y0};
      // Scan-line jitter moves only some bands, more of them the stronger it is.
      float dx = shake;
      if (state.scanLineJitter > 0 && Rand(frameNumber, static_cast<std::uint64_t>(i)) < state.scanLineJitter)
        dx += (Rand(frameNumber, i + 1000ull) - 0.5f) * state.scanLineJitter * dest.w * 0.15f;
      const int dy0 = dest.y + ((y0 * dest.h / fh) + jump) % dest.h;
      const int dh = std::max(1, (y1 - y0) * dest.h / fh);
      SDL_Rect dst{dest.x + static_cast<int>(dx), dy0, dest.w, dh};
      if (drift != 0 && !reduceFlashing) {
        // Cyan in place, red drawn apart and added: the colour channels come loose.
        SDL_SetTextureColorMod(frame, 0, 255, 255);
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, frame, &src, &dst);
        SDL_SetTextureColorMod(frame, 255, 0, 0);
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_ADD);
        SDL_Rect red = dst;
        red.x += drift;
        SDL_RenderCopy(renderer, frame, &src, &red);
        SDL_SetTextureColorMod(frame, 255, 255, 255);
        SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
      } else {
        SDL_RenderCopy(renderer, frame, &src, &dst);
      }
    }
    (void)sx;
    if (state.digital > 0.001f) {
      const int blocks = static_cast<int>(state.digital * 36);
      for (int b = 0; b < blocks; ++b) {
        const float r0 = Rand(frameNumber / 2, b * 5ull), r1 = Rand(frameNumber / 2, b * 5ull + 1);
        const float r2 = Rand(frameNumber / 2, b * 5ull + 2), r3 = Rand(frameNumber / 2, b * 5ull + 3);
        const int w = static_cast<int>(fw * (0.05f + 0.3f * r2 * state.digital));
        const int h = static_cast<int>(fh * (0.01f + 0.08f * r3));
        const SDL_Rect src{static_cast<int>(r0 * (fw - w)), static_cast<int>(r1 * (fh - h)), w, h};
        const SDL_Rect dst{dest.x + static_cast<int>(Rand(frameNumber, b * 9ull) * (dest.w - w * sx)),
                           dest.y + src.y * dest.h / fh, static_cast<int>(w * sx),
                           std::max(1, h * dest.h / fh)};
        if (!reduceFlashing && b % 3 == 0)
          SDL_SetTextureColorMod(frame, b % 2 ? 255 : 60, 255, b % 2 ? 60 : 255);
        SDL_RenderCopy(renderer, frame, &src, &dst);
        SDL_SetTextureColorMod(frame, 255, 255, 255);
      }
    }
  }
  if (state.fade > 0.003f) {
    SDL_SetRenderDrawBlendMode(renderer, state.fade >= 0.997f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, static_cast<Uint8>(std::clamp(state.fade, 0.0f, 1.0f) * 255));
    SDL_RenderFillRect(renderer, &dest);
  }
}

}  // namespace desktop
