// The font as one texture of signed distance fields, made once with stb_truetype from the font file's
// bytes: every size of text draws from it, sharp when scaled, and nothing is uploaded per frame.
#pragma once

#include <stb_truetype.h>

#include <string_view>
#include <vector>

#include "frontends/render/GlObject.h"
#include "frontends/render/Gpu.h"

namespace render {

class GlyphAtlas {
 public:
  // Metrics are for text one pixel tall (em size 1): multiply by the font size.
  struct Glyph {
    int index = 0;  // the font's glyph index, for kerning
    float advance = 0;
    float left = 0, top = 0, width = 0, height = 0;  // the field's box from the pen on the baseline (y down)
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;            // its place in the atlas
  };

  // Throws std::runtime_error when the bytes hold no font or it lacks the plain Latin letters.
  explicit GlyphAtlas(std::vector<unsigned char> font);

  // The glyph of a code point; a question mark for those the atlas does not hold.
  const Glyph& Find(char32_t codepoint) const;
  float Kerning(const Glyph& left, const Glyph& right) const;
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }  // below the baseline, positive
  float LineGap() const { return lineGap_; }

  // The atlas as a single-channel texture; made by whoever holds the GL context.
  GlTexture Upload(Gpu& gpu) const;

 private:
  void Bake();

  std::vector<unsigned char> font_;
  stbtt_fontinfo info_{};
  float scale_ = 1;  // font units to em size 1
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::vector<char32_t> codepoints_;
  std::vector<Glyph> glyphs_;
  std::size_t fallback_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> pixels_;
};

}  // namespace render
