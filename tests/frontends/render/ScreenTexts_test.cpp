// Every text of every screen, in each language and with either hand, fits its place as the renderer lays
// it out (the font's metrics, no GL), and the font holds every letter of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontends/render/FeedScenery.h"
#include "frontends/render/FontFile.h"
#include "frontends/render/GlyphAtlas.h"
#include "frontends/render/TextLayout.h"
#include "scenes/present/CaptionBoard.h"
#include "tests/scenes/NightWorld.h"
#include "tests/scenes/ScreenTour.h"

namespace {

using present::Frame;
using present::Rect;
using render::GlyphAtlas;
using render::TextLayout;

// The renderer's sizes for texts it places itself: a dropdown's choice (inset, with room for its arrow),
// an open list's rows, and the monitor's heading and hint across the feed.
constexpr float kDropdownInset = 16, kDropdownArrow = 70, kListInset = 32, kListFont = 28;
constexpr float kHeadingFont = 92, kHintFont = 40;

bool Inside(const Rect& part, const Rect& whole) {
  constexpr float kSlack = 0.5f;
  return part.x >= whole.x - kSlack && part.y >= whole.y - kSlack &&
         part.x + part.w <= whole.x + whole.w + kSlack && part.y + part.h <= whole.y + whole.h + kSlack;
}

class ScreenTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!font_) font_ = std::make_unique<GlyphAtlas>(render::FontFile::Read(render::FontFile::Find()));
  }

  // Wrapped to the box's width where `wrap`, as widgets are; on one line otherwise.
  void Fits(const std::string& where, std::string_view text, float size, const Rect& box, bool wrap) {
    if (text.empty()) return;
    Letters(where, text);
    const auto& lines = layout_.Break(text, size, wrap ? box.w : 0);
    float widest = 0;
    for (const TextLayout::Line& line : lines) widest = std::max(widest, line.width);
    const float height =
        layout_.LineSkip(size) * static_cast<float>(lines.size() - 1) + layout_.LineHeight(size);
    EXPECT_LE(widest, box.w + 0.5f) << where << ": \"" << text << "\" is too wide";
    EXPECT_LE(height, box.h + 0.5f) << where << ": \"" << text << "\" is too tall (" << lines.size()
                                    << " lines)";
  }
  void Letters(const std::string& where, std::string_view text) {
    const GlyphAtlas::Glyph& unknown = font_->Find(U'\uFFFF');
    for (std::size_t at = 0; at < text.size();) {
      const char32_t c = render::NextCodepoint(text, at);
      if (c != U'?') {
        EXPECT_NE(&font_->Find(c), &unknown) << where << ": no letter U+" << std::hex
                                             << static_cast<std::uint32_t>(c) << " in \"" << text << "\"";
      }
    }
  }

  static inline std::unique_ptr<GlyphAtlas> font_;
  TextLayout layout_{*font_};
};

TEST_F(ScreenTexts, EveryTextOfEveryScreenFitsItsPlaceInEachLanguage) {
  screen_tour::Walk(
      NightWorld::DataDir(), [&](const screen_tour::Seen& seen, engine::World&, const Frame& frame) {
        const std::string where = seen.Name();
        for (const present::Widget& w : frame.widgets) {
          Fits(where, frame.Text(w.text), static_cast<float>(w.fontSize), w.rect, true);
          if (w.kind == present::WidgetKind::Dropdown)
            Fits(where, frame.Text(w.caption), std::min(w.rect.h * 0.5f, 30.0f),
                 {w.rect.x + kDropdownInset, w.rect.y, w.rect.w - kDropdownArrow, w.rect.h}, false);
        }
        for (std::uint32_t i = 0; i < frame.list.optionCount; ++i)
          Fits(where, frame.Text(frame.listOptions[frame.list.firstOption + i]), kListFont,
               {0, 0, frame.list.rect.w - kListInset, frame.list.rowHeight}, false);
        for (const present::Caption& caption : frame.captions)
          fprintf(stderr, "CAP %s: %s [%g %g %g %g]\n", where.c_str(),
                  std::string(frame.Text(caption.text)).c_str(), caption.rect.x, caption.rect.y,
                  caption.rect.w, caption.rect.h);
        for (const present::Caption& caption : frame.captions)
          Fits(where, frame.Text(caption.text), caption.fontSize, caption.rect, false);
        const Rect feed{0, 0, render::FeedScenery::kWidth, render::FeedScenery::kHeight};
        Fits(where, frame.Text(frame.monitor.heading), kHeadingFont, feed, false);
        Fits(where, frame.Text(frame.monitor.hint), kHintFont, feed, false);
        Letters(where, frame.Text(frame.monitor.label));
      });
}

// Every caption the game has, each sound's and each spoken line's words, as the board lays it out in the
// caption strip of every screen: each line within the strip, on the screen, and wide enough for its words.
TEST_F(ScreenTexts, EveryCaptionFitsTheStripOfEveryScreenInEachLanguage) {
  std::vector<std::pair<present::CueKind, std::string>> heard;
  for (int kind = 0; kind <= 0xFF; ++kind) {
    const auto cue = static_cast<present::CueKind>(kind);
    if (!present::CaptionBoard::TermOf(cue).empty()) heard.emplace_back(cue, "");
  }
  for (int night = 1; night <= 5; ++night)
    heard.emplace_back(present::CueKind::Voice, "Voice/voice " + std::to_string(night) + "/Words");
  heard.emplace_back(present::CueKind::FamilyCall, "Caption/FamilyCall/Words");
  const Rect canvas{0, 0, present::kCanvasWidth, present::kCanvasHeight};
  screen_tour::Walk(NightWorld::DataDir(), [&](const screen_tour::Seen& seen, engine::World& world,
                                               const Frame&) {
    present::FramePresenter presenter(world);
    Frame shown;
    presenter.Present(shown);
    const Rect strip = presenter.CaptionStrip();
    for (const auto& [kind, words] : heard) {
      present::CaptionBoard board(world.localization());
      Frame frame;
      present::Cue cue{present::CueEvent::Start, 1, kind};
      if (!words.empty()) cue.caption = frame.AddText(words);
      frame.cues.push_back(cue);
      board.Present(frame, 0, strip);
      ASSERT_FALSE(frame.captions.empty()) << seen.Name() << ": " << words;
      for (const present::Caption& caption : frame.captions) {
        const std::string where = seen.Name() + ", caption \"" + std::string(frame.Text(caption.text)) + "\"";
        Fits(where, frame.Text(caption.text), caption.fontSize, caption.rect, false);
        EXPECT_TRUE(Inside(caption.rect, strip)) << where << " runs out of its strip";
        EXPECT_TRUE(Inside(caption.rect, canvas)) << where << " runs off the screen";
      }
    }
  });
}

}  // namespace
