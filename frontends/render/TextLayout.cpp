// Greedy line breaking over words, then pen positions line by line with kerning.
#include "frontends/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace render {

// Decodes UTF-8, measures it, breaks it into lines and turns those into glyph positions. The
// decoder feeds both Width and Place, so measured and drawn text advance and kern alike. Place
// calls Break first, which overwrites the lines an earlier Break returned; both hand out
// references to vectors that are reused on the next call.
char32_t NextCodepoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  // A stray continuation byte such as 0x82 gives -1. It and a sequence cut off by the end of the
  // text use up one byte, so decoding still moves on.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) > text.size()) return U'\uFFFD';
  // Keeps the lead's payload bits: for E2 82 AC, extra is 2, the mask is 0x0F, and 2 grows to
  // 0x82, then 0x20AC.
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, since it may start the next character.
    if ((byte(at) & 0xC0) != 0x80) return U'\uFFFD';
    c = (c << 6) | (byte(at++) & 0x3F);
  }
  return c;
}

float TextLayout::Width(std::string_view text, float size) const {
  float width = 0;
  const GlyphAtlas::Glyph* previous = nullptr;
  for (std::size_t at = 0; at < text.size();) {
    const GlyphAtlas::Glyph& g = font_.Find(NextCodepoint(text, at));
    if (previous) width += font_.Kerning(*previous, g);
    width += g.advance;
    previous = &g;
  }
  return width * size;
}

const std::vector<TextLayout::Line>& TextLayout::Break(std::string_view text, float size, float maxWidth,
                                                       std::size_t maxLines) {
  lines_.clear();
  std::size_t lineStart = 0;
  while (lineStart <= text.size() && lines_.size() < maxLines) {
    const std::size_t feed = text.find('\n', lineStart);
    const std::size_t paragraphEnd = feed == std::string_view::npos ? text.size() : feed;
    // Words are added while they fit; the first word of a line always goes in, however long.
    std::size_t end = lineStart;
    while (end < paragraphEnd) {
      std::size_t next = text.find(' ', end + 1);
      if (next == std::string_view::npos || next > paragraphEnd) next = paragraphEnd;
      if (end > lineStart && maxWidth > 0 && Width(text.substr(lineStart, next - lineStart), size) > maxWidth)
        break;
      end = next;
    }
    lines_.push_back({lineStart, end, Width(text.substr(lineStart, end - lineStart), size)});
    if (end < paragraphEnd) {
      lineStart = end + 1;  // the space that broke the line is not drawn
      continue;
    }
    if (feed == std::string_view::npos) break;
    lineStart = feed + 1;
  }
  return lines_;
}

const std::vector<TextLayout::Placed>& TextLayout::Place(std::string_view text, const present::Rect& box,
                                                         float size, present::TextAlign align, bool wrap) {
  placed_.clear();
  const float skip = LineSkip(size);
  // The lines whose tops lie inside the box (the first always): one more is broken to tell whether the
  // text is taller than the box, whatever its length.
  const std::size_t fits =
      skip > 0 && box.h > skip ? static_cast<std::size_t>(std::ceil(std::min(box.h / skip, 1e6f))) : 1;
  Break(text, size, wrap ? box.w : 0, fits + 1);
  const bool cut = lines_.size() > fits;
  if (cut) lines_.resize(fits);
  const float height = skip * static_cast<float>(lines_.size() - 1) + LineHeight(size);
  const float top = cut || height > box.h ? box.y : box.y + (box.h - height) * 0.5f;
  float baseline = top + font_.Ascent() * size;
  for (const Line& line : lines_) {
    float x = box.x;
    if (align == present::TextAlign::Center) x = box.x + (box.w - line.width) * 0.5f;
    if (align == present::TextAlign::Right) x = box.x + box.w - line.width;
    const GlyphAtlas::Glyph* previous = nullptr;
    for (std::size_t at = line.begin; at < line.end;) {
      const GlyphAtlas::Glyph& g = font_.Find(NextCodepoint(text, at));
      if (previous) x += font_.Kerning(*previous, g) * size;
      if (g.width > 0) placed_.push_back({&g, x, baseline});
      x += g.advance * size;
      previous = &g;
    }
    baseline += skip;
  }
  return placed_;
}

}  // namespace render
