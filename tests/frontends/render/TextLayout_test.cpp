// Text laid out as the widgets show it: broken at spaces to the box, centred, aligned, UTF-8 read right.
#include "frontends/render/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "frontends/render/FontFile.h"

namespace {

using render::GlyphAtlas;
using render::TextLayout;

// Checks line breaking, placement, UTF-8 decoding and glyph fallback against a real font, with
// expected positions worked out from the layout's own widths and the font's ascent, so no pixel
// values depend on the font found. The atlas is loaded once for the suite and shared. Suite setup
// has to come first, because constructing the fixture dereferences the atlas pointer to build its
// layout.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!font_) font_ = std::make_unique<GlyphAtlas>(render::FontFile::Read(render::FontFile::Find()));
  }
  static inline std::unique_ptr<GlyphAtlas> font_;
  TextLayout layout{*font_};
};

TEST_F(TextLayoutTest, LinesBreakAtSpacesToTheBoxWidthAndNeverMidWord) {
  const std::string_view text = "the lamp keeps thin brutan out of the office";
  // The extra unit absorbs rounding, so "the lamp keeps" fits, yet it is too little to let " thin"
  // in as well.
  const float width = layout.Width("the lamp keeps", 24) + 1;
  const auto& lines = layout.Break(text, 24, width);
  ASSERT_GE(lines.size(), 3u);
  for (const TextLayout::Line& line : lines) {
    EXPECT_LE(line.width, width);
    EXPECT_NE(text[line.begin], ' ');
    // `end` is exclusive and rests on the space where the line broke; that space belongs to
    // neither line.
    EXPECT_TRUE(line.end == text.size() || text[line.end] == ' ');
  }
  EXPECT_EQ(text.substr(lines[0].begin, lines[0].end - lines[0].begin), "the lamp keeps");
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxStandsAloneOnItsLine) {
  // The box is three "a"s wide, so the fifteen-letter word cannot fit and pushes "b" onto a third
  // line.
  const auto& lines = layout.Break("a extraordinarily b", 40, layout.Width("a", 40) * 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_GT(lines[1].width, layout.Width("a", 40) * 3);
}

TEST_F(TextLayoutTest, LineFeedsAlwaysBreakAndAnUnwrappedTextKeepsOneLinePerParagraph) {
  // A width of 0 turns wrapping off, leaving the line feed as the sole break.
  EXPECT_EQ(layout.Break("KEYS\nF1 help", 20, 0).size(), 2u);
  EXPECT_EQ(layout.Break("a very long line that would wrap", 20, 0).size(), 1u);
}

TEST_F(TextLayoutTest, TextIsCentredInItsBoxOrAlignedToItsSides) {
  const present::Rect box{100, 200, 400, 80};
  const float width = layout.Width("Play", 30);
  const auto first = [&](present::TextAlign align) {
    return layout.Place("Play", box, 30, align, true).front().x;
  };
  EXPECT_FLOAT_EQ(first(present::TextAlign::Left), 100);
  EXPECT_NEAR(first(present::TextAlign::Center), 100 + (400 - width) / 2, 0.01);
  EXPECT_NEAR(first(present::TextAlign::Right), 500 - width, 0.01);
  // Vertically the line sits in the middle; a text taller than its box starts at its top.
  const float baseline = layout.Place("Play", box, 30, present::TextAlign::Left, true).front().y;
  // `y` is the baseline: the centred line's top plus the ascent, which is stored per unit of text
  // size.
  EXPECT_NEAR(baseline, 200 + (80 - layout.LineHeight(30)) / 2 + font_->Ascent() * 30, 0.01);
  EXPECT_NEAR(layout.Place("Play", {0, 0, 400, 10}, 30, present::TextAlign::Left, true).front().y,
              font_->Ascent() * 30, 0.01);
}

// A text far longer than its box (a term of a damaged locale file, say) costs only the lines that show.
TEST_F(TextLayoutTest, OnlyTheLinesThatBeginInsideTheBoxAreLaidOut) {
  std::string text;
  for (int line = 0; line < 5000; ++line) text += "line\n";
  const float skip = layout.LineSkip(20);
  // Lines begin 0, 1 and 2 skips down, inside the 2.5 that show; the third overhangs the bottom
  // and the fourth would begin at 3.
  const present::Rect box{0, 100, 400, skip * 2.5f};
  const auto& placed = layout.Place(text, box, 20, present::TextAlign::Left, true);
  ASSERT_EQ(placed.size(), 3u * 4u) << "three lines of four letters";
  EXPECT_NEAR(placed.front().y, 100 + font_->Ascent() * 20, 0.01) << "from the top of the box";
  for (const TextLayout::Placed& p : placed) EXPECT_LT(p.y - font_->Ascent() * 20, box.y + box.h);
  // A text that fits is still centred, whole.
  const present::Rect tall{0, 100, 400, skip * 10};
  EXPECT_EQ(layout.Place("a\nb\nc", tall, 20, present::TextAlign::Left, true).size(), 3u);
  // Three lines in a box of ten leave about 3.5 skips above them.
  EXPECT_GT(layout.Place("a\nb\nc", tall, 20, present::TextAlign::Left, true).front().y, 100 + skip);
}

TEST_F(TextLayoutTest, Utf8ReadsWholeCodePointsAndBadBytesAsReplacements) {
  const std::string_view text = "a\xC3\xA9\xE2\x80\xA6\xFF";  // a, e-acute, ellipsis, a stray byte
  std::size_t at = 0;
  EXPECT_EQ(render::NextCodepoint(text, at), U'a');
  EXPECT_EQ(render::NextCodepoint(text, at), U'\u00E9');
  EXPECT_EQ(render::NextCodepoint(text, at), U'\u2026');
  EXPECT_EQ(render::NextCodepoint(text, at), U'\uFFFD');
  // The reads end at 1, 3, 6 and 7: a bad byte is stepped over too, so a decoding loop moves on.
  EXPECT_EQ(at, text.size());
  std::size_t cut = 0;
  EXPECT_EQ(render::NextCodepoint("\xE2\x80", cut), U'\uFFFD');  // cut short
}

TEST_F(TextLayoutTest, UnknownCharactersDrawAsAQuestionMark) {
  // Comparing addresses shows that both lookups return the same glyph entry, not merely similar
  // ones.
  EXPECT_EQ(&font_->Find(U'\u4E00'), &font_->Find(U'?'));
  EXPECT_NE(&font_->Find(U'\u2026'), &font_->Find(U'?'));
}

TEST(GlyphAtlasTest, BytesThatHoldNoFontAreRefused) {
  EXPECT_THROW(GlyphAtlas({}), std::runtime_error);
  EXPECT_THROW(GlyphAtlas(std::vector<unsigned char>(4096, 7)), std::runtime_error);
}

}  // namespace
