// The notice of a phone held upright: it pauses the night it covers, gives back only the pause it made,
// and no tap reaches the game through it.
#include "frontends/web/PortraitNotice.h"

#include <gtest/gtest.h>

#include "game/night/MonitorTurn.h"
#include "scenes/NightWorld.h"
#include "scenes/present/FramePresenter.h"

namespace {

struct UprightNight : NightWorld {
  UprightNight() {
    Load("Night1");
    world.AdvanceSeconds(1.0);
    Look();
  }
  void Look() { presenter.Present(frame); }
  bool Running() const { return world.TimeScale() > 0; }

  present::FramePresenter presenter{world};
  present::Frame frame;
  web::PortraitNotice notice{"Turn your phone to play"};
};

TEST(PortraitNoticeTest, HeldUprightANightPausesAndTurnedBackItRunsOn) {
  UprightNight night;
  night.notice.Follow(true, night.actions, night.frame);
  EXPECT_TRUE(night.notice.Shown());
  EXPECT_FALSE(night.Running());
  night.world.AdvanceSeconds(0.5);
  night.Look();
  night.notice.Follow(false, night.actions, night.frame);
  EXPECT_FALSE(night.notice.Shown());
  EXPECT_TRUE(night.Running());
}

TEST(PortraitNoticeTest, ANightThePlayerPausedStaysPausedWhenThePhoneTurnsBack) {
  UprightNight night;
  ASSERT_TRUE(night.actions.Pause());
  night.world.AdvanceSeconds(0.5);
  night.Look();
  night.notice.Follow(true, night.actions, night.frame);
  night.notice.Follow(false, night.actions, night.frame);
  EXPECT_FALSE(night.Running());
}

TEST(PortraitNoticeTest, NoTapReachesTheGameThroughTheNoticeButItsTextIsThere) {
  UprightNight night;
  night.notice.Follow(true, night.actions, night.frame);
  night.actions.Resume();  // the game runs on behind the notice: still nothing is pressed through it
  night.world.AdvanceSeconds(0.5);
  night.Look();
  night.notice.AddTo(night.frame);
  EXPECT_EQ(night.frame.Text(night.frame.widgets.back().text), "Turn your phone to play");
  for (const present::Widget& w : night.frame.widgets)
    if (w.kind == present::WidgetKind::Button && w.target)
      night.presenter.Input().Press(night.frame, w.rect.x + w.rect.w / 2, w.rect.y + w.rect.h / 2, true);
  night.world.AdvanceSeconds(0.5);
  EXPECT_FALSE(MonitorTurn::MonitorActive());
  EXPECT_TRUE(night.Running());
}

}  // namespace
