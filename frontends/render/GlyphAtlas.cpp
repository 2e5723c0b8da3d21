// Bakes printable ASCII and a few typographic marks as distance fields, packed shelf by shelf.
#include "frontends/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace render {
namespace {

// Fields are baked at this em size; the edge sits at 128 and one pixel moves the value by 128 / padding.
constexpr float kBakeEm = 48.0f;
// Each field reaches six pixels past the outline, an eighth of an em at 48 pixels, so the value
// falls from 128 at the edge to 0 at the rim.
constexpr int kPadding = 6;
constexpr int kAtlasWidth = 1024;
// Past plain ASCII: typography, and the letters of the game's languages (German: umlauts and sharp s,
// and its low opening quote), and the stars of the menu.
constexpr char32_t kExtra[] = {U'\u2026', U'\u2019', U'\u2018', U'\u201C', U'\u201D', U'\u201E', U'\u2013',
                               U'\u2014', U'\u00B0', U'\u00D7', U'\u00E9', U'\u00B7', U'\u00C4', U'\u00D6',
                               U'\u00DC', U'\u00E4', U'\u00F6', U'\u00FC', U'\u00DF', U'\u2605', U'\u2606'};

}  // namespace

// info_ keeps pointing into the font's bytes, so font_ takes them first and holds them for as long
// as Kerning may read the tables.
GlyphAtlas::GlyphAtlas(std::vector<unsigned char> font) : font_(std::move(font)) {
  // The empty test comes first, as there are no bytes to read a header from; a negative offset
  // means they are no font.
  if (font_.empty() || stbtt_GetFontOffsetForIndex(font_.data(), 0) < 0 ||
      !stbtt_InitFont(&info_, font_.data(), stbtt_GetFontOffsetForIndex(font_.data(), 0)))
    throw std::runtime_error("the font file holds no TrueType font");
  // Index 0 is the font's missing glyph. The question mark has to exist because Find falls back on
  // it.
  if (stbtt_FindGlyphIndex(&info_, 'A') == 0 || stbtt_FindGlyphIndex(&info_, '?') == 0)
    throw std::runtime_error("the font has no Latin letters");
  scale_ = stbtt_ScaleForMappingEmToPixels(&info_, 1.0f);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale_;
  // The font gives its descent as a negative number, below the baseline; it is kept positive here.
  descent_ = -static_cast<float>(descent) * scale_;
  lineGap_ = static_cast<float>(gap) * scale_;
  // These 95 come first and in order, since Find turns a plain character straight into an index;
  // the extras follow from 95 on.
  for (char32_t c = 32; c < 127; ++c) codepoints_.push_back(c);
  for (char32_t c : kExtra)
    if (stbtt_FindGlyphIndex(&info_, static_cast<int>(c)) != 0) codepoints_.push_back(c);
  Bake();
}

// Works in two passes: the first makes every field and gives it a place, which settles the atlas's
// height, and the second copies the pixels and fills glyphs_ in the order of codepoints_.
void GlyphAtlas::Bake() {
  constexpr float emPixels = kBakeEm;
  constexpr int padding = kPadding;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info_, emPixels);
  const unsigned char onEdge = 128;
  const float perPixel = 128.0f / static_cast<float>(padding);
  struct Field {
    unsigned char* pixels;
    int w, h, xoff, yoff;
    int x, y;  // its place in the atlas
  };
  std::vector<Field> fields;
  int x = 0, y = 0, shelf = 0;
  for (char32_t c : codepoints_) {
    // Zeroed because a glyph without an outline, such as the space, returns null and leaves the
    // sizes unset; it then takes no rows and still gets its advance.
    Field f{};
    f.pixels = stbtt_GetCodepointSDF(&info_, scale, static_cast<int>(c), padding, onEdge, perPixel, &f.w,
                                     &f.h, &f.xoff, &f.yoff);
    // A field 30 wide at x 1000 would need 1031 of 1024 pixels, so it opens a new shelf below the
    // tallest field of this one. The spare pixel keeps linear filtering from picking up a
    // neighbour.
    if (x + f.w + 1 > kAtlasWidth) {
      x = 0;
      y += shelf + 1;
      shelf = 0;
    }
    f.x = x;
    f.y = y;
    x += f.w + 1;
    shelf = std::max(shelf, f.h);
    fields.push_back(f);
  }
  width_ = kAtlasWidth;
  height_ = y + shelf + 1;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  glyphs_.clear();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field& f = fields[i];
    const int px = f.x, py = f.y;
    for (int row = 0; row < f.h; ++row)
      std::memcpy(&pixels_[static_cast<std::size_t>(py + row) * width_ + px], f.pixels + row * f.w,
                  static_cast<std::size_t>(f.w));
    if (f.pixels) stbtt_FreeSDF(f.pixels, nullptr);
    Glyph g;
    g.index = stbtt_FindGlyphIndex(&info_, static_cast<int>(codepoints_[i]));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_, g.index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale_;
    // The box is in baked pixels, so it is divided by the em: a field 36 wide becomes 0.75,
    // padding included. The advance above is in font units and takes scale_ instead.
    g.left = static_cast<float>(f.xoff) / emPixels;
    g.top = static_cast<float>(f.yoff) / emPixels;
    g.width = static_cast<float>(f.w) / emPixels;
    g.height = static_cast<float>(f.h) / emPixels;
    g.u0 = static_cast<float>(px) / width_;
    g.v0 = static_cast<float>(py) / height_;
    g.u1 = static_cast<float>(px + f.w) / width_;
    g.v1 = static_cast<float>(py + f.h) / height_;
    glyphs_.push_back(g);
  }
  fallback_ =
      static_cast<std::size_t>(std::find(codepoints_.begin(), codepoints_.end(), U'?') - codepoints_.begin());
}

// Plain ASCII needs no search: 'A' is 65 and sits at 33. Others are looked for in turn.
const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t codepoint) const {
  if (codepoint >= 32 && codepoint < 127) return glyphs_[codepoint - 32];
  const auto it = std::find(codepoints_.begin(), codepoints_.end(), codepoint);
  return glyphs_[it == codepoints_.end() ? fallback_ : static_cast<std::size_t>(it - codepoints_.begin())];
}

float GlyphAtlas::Kerning(const Glyph& left, const Glyph& right) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&info_, left.index, right.index)) * scale_;
}

GlTexture GlyphAtlas::Upload(Gpu& gpu) const {
  GlTexture texture = GlTexture::Make();
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  // The rows are packed bytes; the default of 4 is put back afterwards for other uploads.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gpu.TexImage2D(GL_TEXTURE_2D, GL_R8, width_, height_, GL_RED, GL_UNSIGNED_BYTE, pixels_.data(),
                 pixels_.size());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace render
