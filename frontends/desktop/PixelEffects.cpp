// The whole-buffer passes, written as tight loops over rows: each costs well under a millisecond.
#include "frontends/desktop/PixelEffects.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace desktop {
namespace {

// A cheap per-pixel random source: xorshift32.
struct Xorshift {
  // Must not be zero: xorshift would then return zero forever.
  std::uint32_t s;
  std::uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
};

std::uint32_t Seed(std::uint64_t seed) {
  // The added 1 keeps seed 0 from multiplying to zero, and taking the high half of the product
  // spreads neighbouring frame numbers far apart.
  const auto s = static_cast<std::uint32_t>((seed + 1) * 0x9E3779B97F4A7C15ull >> 32);
  return s ? s : 0x1234567u;
}

}  // namespace

void AddGrain(PixelBuffer buffer, std::uint64_t seed, float amount) {
  if (!buffer.Valid() || amount <= 0) return;
  Xorshift rng{Seed(seed)};
  // At most 96, which makes the shift below move a channel by -96 to 95.
  const int strength = static_cast<int>(std::clamp(amount, 0.0f, 1.0f) * 96.0f);
  for (int y = 0; y < buffer.height; ++y) {
    std::uint32_t* row = buffer.Row(y);
    for (int x = 0; x < buffer.width; ++x) {
      const int n = static_cast<int>(rng.Next() & 255u) - 128;
      // One offset serves all three channels, so the grain changes brightness and not hue, except
      // where a channel hits the clamp.
      const int d = n * strength >> 7;
      const std::uint32_t p = row[x];
      const int r = std::clamp(static_cast<int>((p >> 16) & 255u) + d, 0, 255);
      const int g = std::clamp(static_cast<int>((p >> 8) & 255u) + d, 0, 255);
      const int b = std::clamp(static_cast<int>(p & 255u) + d, 0, 255);
      row[x] =
          Rgb(static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(g), static_cast<std::uint32_t>(b));
    }
  }
}

void FillSnow(PixelBuffer buffer, std::uint64_t seed, float contrast) {
  if (!buffer.Valid()) return;
  Xorshift rng{Seed(seed)};
  // The grey range is centred: contrast 0.5 gives span 127 and base 64, so values run from 64 to
  // 191 before the row's band is added.
  const int span = static_cast<int>(std::clamp(contrast, 0.0f, 1.0f) * 255.0f);
  const int base = (255 - span) / 2;
  for (int y = 0; y < buffer.height; ++y) {
    std::uint32_t* row = buffer.Row(y);
    // Each row has its own brightness too: snow rolls in bands.
    const int band = static_cast<int>(rng.Next() % 40u) - 20;
    for (int x = 0; x < buffer.width; ++x) {
      // span + 1 includes the brightest value and keeps the modulus above zero when contrast is 0.
      const int v = std::clamp(
          base + static_cast<int>(rng.Next() % static_cast<std::uint32_t>(span + 1)) + band, 0, 255);
      const auto c = static_cast<std::uint32_t>(v);
      row[x] = Rgb(c, c, c);
    }
  }
}

void DarkenRows(PixelBuffer buffer, int period, float keep) {
  if (!buffer.Valid() || period <= 0) return;
  // Scaled to 256 and not 255, so a keep of 1 leaves pixels exactly as they were after the shift
  // by 8. A keep of 0.5 gives 128 and turns 200 into 100.
  const auto k = static_cast<std::uint32_t>(std::clamp(keep, 0.0f, 1.0f) * 256.0f);
  // Counting starts at row 0, so a period of 1 darkens the whole buffer.
  for (int y = 0; y < buffer.height; y += period) {
    std::uint32_t* row = buffer.Row(y);
    for (int x = 0; x < buffer.width; ++x) {
      const std::uint32_t p = row[x];
      row[x] = Rgb((((p >> 16) & 255u) * k) >> 8, (((p >> 8) & 255u) * k) >> 8, ((p & 255u) * k) >> 8);
    }
  }
}

void FadeToBlack(PixelBuffer buffer, float amount) {
  if (!buffer.Valid() || amount <= 0) return;
  // k is what remains of the brightness: an amount of 0.25 gives 192 and turns 200 into 150; an
  // amount of 1 gives pure black.
  const auto k = static_cast<std::uint32_t>((1.0f - std::clamp(amount, 0.0f, 1.0f)) * 256.0f);
  for (int y = 0; y < buffer.height; ++y) {
    std::uint32_t* row = buffer.Row(y);
    for (int x = 0; x < buffer.width; ++x) {
      const std::uint32_t p = row[x];
      row[x] = Rgb((((p >> 16) & 255u) * k) >> 8, (((p >> 8) & 255u) * k) >> 8, ((p & 255u) * k) >> 8);
    }
  }
}

void CopyScaled(const PixelBuffer& from, PixelBuffer to) {
  if (!from.Valid() || !to.Valid()) return;
  if (from.width == to.width && from.height == to.height) {
    // Copied row by row, since the two buffers may have different pitches.
    for (int y = 0; y < to.height; ++y)
      std::memcpy(to.Row(y), from.Row(y), static_cast<std::size_t>(to.width) * 4);
    return;
  }
  // The column table is worked out once per call, sparing a division per pixel. It keeps its
  // storage between calls, and each thread has its own.
  thread_local std::vector<int> columns;
  columns.resize(static_cast<std::size_t>(to.width));
  // Rounding down keeps the index below from.width; from 640 to 1280 the columns run 0, 0, 1, 1.
  for (int x = 0; x < to.width; ++x) columns[static_cast<std::size_t>(x)] = x * from.width / to.width;
  // No source row is -1, so the first row is always sampled and the copy from y - 1 never reaches
  // above the buffer.
  int lastSource = -1;
  for (int y = 0; y < to.height; ++y) {
    const int sy = y * from.height / to.height;
    std::uint32_t* out = to.Row(y);
    if (sy == lastSource) {  // a repeated row is one copy of the row above
      std::memcpy(out, to.Row(y - 1), static_cast<std::size_t>(to.width) * 4);
      continue;
    }
    const std::uint32_t* in = from.Row(sy);
    for (int x = 0; x < to.width; ++x) out[x] = in[columns[static_cast<std::size_t>(x)]];
    lastSource = sy;
  }
}

}  // namespace desktop
