// CPU passes over whole pixel buffers: grain, snow, scan lines, fades and copies.
#pragma once

#include <cstdint>

#include "frontends/desktop/PixelBuffer.h"

namespace desktop {

// Adds moving film grain of strength 0..1.
void AddGrain(PixelBuffer buffer, std::uint64_t seed, float amount);
// Fills with TV snow; `contrast` 0..1 (lower for players who asked for fewer flashes).
void FillSnow(PixelBuffer buffer, std::uint64_t seed, float contrast);
// Darkens every `period`-th row to `keep` (0..1) of its brightness.
void DarkenRows(PixelBuffer buffer, int period, float keep);
// Blends towards black by `amount` 0..1.
void FadeToBlack(PixelBuffer buffer, float amount);
// Copies `from` into `to`, scaled to fill it (nearest pixel).
void CopyScaled(const PixelBuffer& from, PixelBuffer to);

}  // namespace desktop
