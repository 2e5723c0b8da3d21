// Tests of the library's frame update: which tweens it visits, in what order, and how long it holds them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenFixture.h"

namespace engine {
namespace {

using enginetest::TweenFixture;
// Tests watch a tween from two sides. `writes` shows which setters ran and in what order, and a
// weak_ptr to the token expires only when the last copy of the setter holding it is destroyed.
class TweensFrame : public TweenFixture {
 protected:
  // A float tween that notes its name each time it writes; its setter holds `token` while it lives.
  Tween Writer(const std::string& name, float seconds = 10.0f, std::shared_ptr<int> token = nullptr) {
    // The setter never uses `token`; capturing it is what ties the token's life to the setter's.
    return tweens().Float(0.0f, 1.0f, seconds, [this, name, token](float) { writes.push_back(name); });
  }
  std::vector<std::string> writes;
};

TEST_F(TweensFrame, ATweenKilledBetweenFramesIsLetGoAtOnce) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  // The token is moved in, because a copy left in the test would keep `watch` alive whatever the
  // kill did.
  Tween t = Writer("a", 10.0f, std::move(token));
  Run(0.1, 0.05);  // a few frames with the same tweens
  ASSERT_FALSE(watch.expired());
  t.Kill();
  EXPECT_TRUE(watch.expired());
}

TEST_F(TweensFrame, KillAllBetweenFramesLetsEveryTweenGoAtOnce) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  Writer("a", 10.0f, token);
  // The first call copies the token and this one moves it, so `watch` expires only when both
  // setters are gone.
  Writer("b", 10.0f, std::move(token));
  Run(0.1, 0.05);
  tweens().KillAll();
  EXPECT_TRUE(watch.expired());
  writes.clear();
  Run(0.1, 0.05);
  EXPECT_TRUE(writes.empty());
}

TEST_F(TweensFrame, ATweenKilledDuringTheFrameUpdateIsLetGoByTheFramesEnd) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  Tween victim;
  Run(0.05, 0.05);
  Tween killer = Writer("killer").OnUpdate([&] { victim.Kill(); });
  // The victim is made after the killer, so the frame reaches the killer first. Made first, it
  // would write its name before being killed.
  victim = Writer("victim", 10.0f, std::move(token));
  Run(0.05, 0.05);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(writes, (std::vector<std::string>{"killer"}));
}

TEST_F(TweensFrame, ATweenMadeDuringTheFrameUpdateIsFirstWrittenTheNextFrame) {
  bool made = false;
  Writer("maker").OnUpdate([&] {
    // Without the flag each later frame would add one more "made" tween.
    if (!made) Writer("made");
    made = true;
  });
  Run(0.05, 0.05);
  EXPECT_EQ(writes, (std::vector<std::string>{"maker"}));
  Run(0.05, 0.05);
  EXPECT_EQ(writes, (std::vector<std::string>{"maker", "maker", "made"}));
}

TEST_F(TweensFrame, TweensMadeAndKilledBetweenFramesAreWrittenInTheOrderTheyWereMade) {
  Tween a = Writer("a");
  Writer("b");
  Run(0.05, 0.05);
  // With "a" gone before "c" is made, the result shows that "c" goes behind "b" and not into the
  // vacated place.
  a.Kill();
  Writer("c");
  writes.clear();
  Run(0.05, 0.05);
  EXPECT_EQ(writes, (std::vector<std::string>{"b", "c"}));
}

TEST_F(TweensFrame, ATweenWhoseTargetGoesWhilePausedIsDroppedByTheNextFrame) {
  GameObject& target = Make("target");
  // Paused, the tween still counts as active. The later 0 comes from the lost target, since two
  // short frames are far from its 5 seconds.
  Tween t = tweens().Move(target.transform(), {1, 0, 0}, 5.0f).Pause();
  Run(0.05, 0.05);
  ASSERT_EQ(tweens().ActiveCount(), 1);
  Destroy(target);
  Run(0.05, 0.05);
  EXPECT_EQ(tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
