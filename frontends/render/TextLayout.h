// Lays a text out in a box as the widgets show it: lines broken at spaces to the box's width, the block
// centred in the box's height (a text taller than its box starts at its top, and only the lines that begin
// inside the box are laid out), each line aligned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "frontends/render/GlyphAtlas.h"
#include "scenes/present/Frame.h"

namespace render {

class TextLayout {
 public:
  struct Line {
    std::size_t begin = 0, end = 0;  // bytes of the text
    float width = 0;                 // canvas units
  };
  struct Placed {
    const GlyphAtlas::Glyph* glyph;
    float x, y;  // the pen on the baseline
  };

  explicit TextLayout(const GlyphAtlas& font) : font_(font) {}

  // Breaks `text` into lines no wider than `maxWidth` where spaces allow (0: only at line feeds), and
  // stops after `maxLines`.
  const std::vector<Line>& Break(std::string_view text, float size, float maxWidth,
                                 std::size_t maxLines = SIZE_MAX);
  // Places every visible glyph of `text` in `box`; valid until the next call.
  const std::vector<Placed>& Place(std::string_view text, const present::Rect& box, float size,
                                   present::TextAlign align, bool wrap);
  float Width(std::string_view text, float size) const;
  float LineHeight(float size) const { return (font_.Ascent() + font_.Descent()) * size; }
  float LineSkip(float size) const { return (font_.Ascent() + font_.Descent() + font_.LineGap()) * size; }

 private:
  const GlyphAtlas& font_;
  std::vector<Line> lines_;
  std::vector<Placed> placed_;
};

// The next code point of UTF-8 text from byte `at`, which moves past it; bad bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view text, std::size_t& at);

}  // namespace render
