// The frame's text store, its reset and whether two frames look alike.
#include "scenes/present/Frame.h"

#include <gtest/gtest.h>

namespace {

using present::Frame;

// The "padding first" text goes into the store ahead of the label's own, so the label's ref points
// to a different place than in a frame that adds the label's text first. The look-alike test needs
// that offset to tell a comparison of contents from a comparison of refs.
Frame WithALabel(const char* text) {
  Frame frame;
  frame.AddText("padding first");
  present::Widget& label = frame.widgets.emplace_back();
  label.kind = present::WidgetKind::Label;
  label.text = frame.AddText(text);
  return frame;
}

TEST(Frame, TextsAreSlicesOfOneStoreThatAClearEmptiesButKeeps) {
  Frame frame;
  const present::TextRef a = frame.AddText("CAM 3");
  const present::TextRef b = frame.AddText("");
  const present::TextRef c = frame.AddText("06 : 00 AM");
  // Read back only after all three adds, so the first ref must still hold after the store has
  // grown.
  EXPECT_EQ(frame.Text(a), "CAM 3");
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(frame.Text(c), "06 : 00 AM");
  frame.widgets.resize(40);
  // Taken before the clear, so the equality below shows that the buffer is kept for the next
  // frame.
  const std::size_t kept = frame.textStore.capacity();
  frame.Clear();
  EXPECT_TRUE(frame.textStore.empty());
  EXPECT_TRUE(frame.widgets.empty());
  EXPECT_GE(frame.widgets.capacity(), 40u);
  EXPECT_EQ(frame.textStore.capacity(), kept);
}

TEST(Frame, FramesLookAlikeByWhatTheyShowNotWhereTheirTextsSit) {
  const Frame a = WithALabel("00 : 15 AM");
  Frame b;
  present::Widget& label = b.widgets.emplace_back();
  label.kind = present::WidgetKind::Label;
  label.text = b.AddText("00 : 15 AM");
  b.number = 99;  // counters and clocks do not count while nothing moves
  b.realSeconds = 12;
  b.animationSeconds = 12;
  EXPECT_TRUE(a.LooksLike(b));
  EXPECT_FALSE(a.LooksLike(WithALabel("00 : 16 AM")));
  b.cues.push_back({});  // nor do sounds
  b.rumble = {1, 1};
  EXPECT_TRUE(a.LooksLike(b));
}

TEST(Frame, AFrameWithNoiseOrGlitchOnScreenNeverLooksLikeTheNextOne) {
  Frame a, b;
  b.animationSeconds = 0.5;
  EXPECT_TRUE(a.LooksLike(b));
  // Both frames get the same jitter, so only their animation clocks differ and the noise alone
  // makes that difference count.
  a.effects.scanLineJitter = b.effects.scanLineJitter = 0.05f;
  EXPECT_FALSE(a.LooksLike(b));
  a.effects = b.effects = {};
  a.monitor.state = b.monitor.state = present::MonitorState::Feed;
  EXPECT_FALSE(a.LooksLike(b));
  b.animationSeconds = 0;
  EXPECT_TRUE(a.LooksLike(b)) << "a paused game holds its noise still";
}

TEST(EnemyKind, EveryKindHasItsClassNameAndBack) {
  // Starts at 1, so value 0 needs no name, and relies on the kinds being numbered without gaps
  // below kEnemyKindCount.
  for (int i = 1; i < present::kEnemyKindCount; ++i) {
    const auto kind = static_cast<present::EnemyKind>(i);
    EXPECT_FALSE(present::NameOf(kind).empty());
    EXPECT_EQ(present::EnemyKindNamed(present::NameOf(kind)), kind);
  }
  EXPECT_EQ(present::NameOf(present::EnemyKind::ImportantBrutan), "ImportantBrutan");
  EXPECT_EQ(present::EnemyKindNamed("Bob"), present::EnemyKind::None);
  EXPECT_EQ(present::EnemyKindNamed(""), present::EnemyKind::None);
}

}  // namespace
