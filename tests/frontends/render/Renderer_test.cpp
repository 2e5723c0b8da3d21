// Frames of the frame model drawn by the GL renderer through the headless context: what the player sees
// changes as it should, and a steady picture costs no uploads.
#include "frontends/render/Renderer.h"

#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <array>
#include <vector>

#include "tests/frontends/render/HandMadeFrames.h"
#include "tests/frontends/render/RenderFixture.h"

namespace {

using namespace render_test;
using present::EnemyKind;
using present::MonitorState;
using render::Picture;

// Where the monitor's screen stands in front of the eye at the monitor.
double Screen(const Picture& a, const Picture& b) {
  // The numbers are x, y, width and height in target pixels, so columns 260 to 859 and rows 190 to
  // 569 are compared. A change elsewhere in the office goes unnoticed by the tests that measure
  // through here.
  return a.Difference(b, 260, 190, 600, 380, 2);
}

// The fixture gives each test a new renderer, so counters and the remembered last frame never
// carry over from one test to the next. The GL context does carry over, with whatever state was
// last set in it.
class RendererTest : public RenderFixture {};

TEST_F(RendererTest, TheMonitorsScreenSaysTheWordsTheFrameGivesIt) {
  Frame english = Office(), german = Office();
  AtMonitor(english, 0, MonitorState::Idle);
  AtMonitor(german, 0, MonitorState::Idle);
  // A text handle is looked up in the frame that holds it, so the words have to be added to the
  // same frame that shows them. The heading is all that differs between the two pictures.
  german.monitor.heading = german.AddText("KAMERASYSTEM");
  EXPECT_GT(Screen(Draw(english), Draw(german)), 0.5);
}

TEST_F(RendererTest, AFigureAtTheWatchedCameraChangesTheFeedAndOneElsewhereDoesNot) {
  Frame empty = Office(), watched = Office(), elsewhere = Office();
  // All three frames watch camera 3. The only thing that varies is the camera the figure stands
  // at: 3 in one frame, 2 in another, none in the first.
  for (Frame* f : {&empty, &watched, &elsewhere}) AtMonitor(*f, 3);
  // Fat Brutan, the broadest of them: the feed's picture is a fifth of the office's.
  FeedFigure(watched, EnemyKind::FatBrutan, 3, {0.4f, 0.6f});
  FeedFigure(elsewhere, EnemyKind::FatBrutan, 2, {0.4f, 0.6f});
  const Picture before = Draw(empty);
  EXPECT_GT(Screen(before, Draw(watched)), 1.0);
  EXPECT_EQ(Screen(before, Draw(elsewhere)), 0.0);  // grain moves with the clock only
}

TEST_F(RendererTest, TheLagsStaticIsCalmerForPlayersWhoAskedForFewerFlashes) {
  Frame feed = Office(), lag = Office();
  AtMonitor(feed, 3);
  AtMonitor(lag, 3, MonitorState::Lag);
  // Both pictures have to be taken before the flag is set, because the same lag frame is changed
  // and drawn again below.
  const Picture room = Draw(feed), snow = Draw(lag);
  lag.effects.reduceFlashing = true;
  // Calmness is measured as closeness to the plain feed: the weaker the static, the less the
  // screen departs from the picture without it.
  EXPECT_LT(Screen(Draw(lag), room), Screen(snow, room));
}

TEST_F(RendererTest, EachMonitorStateShowsAPictureOfItsOwn) {
  const std::array<MonitorState, 5> states{MonitorState::Idle, MonitorState::Feed, MonitorState::NoSignal,
                                           MonitorState::Lag, MonitorState::CamerasDown};
  std::vector<Picture> shots;
  for (MonitorState state : states) {
    Frame f = Office();
    AtMonitor(f, 2, state);
    shots.push_back(Draw(f));
  }
  // Each state is held against each later one, ten pairs for five states. Comparing them with the
  // first alone would miss two others that look alike.
  for (std::size_t i = 0; i < shots.size(); ++i)
    for (std::size_t j = i + 1; j < shots.size(); ++j)
      EXPECT_GT(Screen(shots[i], shots[j]), 0.5) << "monitor states " << i << " and " << j;
}

TEST_F(RendererTest, AnOfficeFigureStandsInTheRoomAndAFeedFigureDoesNot) {
  Frame visitor = Office(), onCamera = Office();
  OfficeFigure(visitor, EnemyKind::ThinBrutan, {-1.0f, 0, 2.6f});
  FeedFigure(onCamera, EnemyKind::ThinBrutan, 3, {0.5f, 0.5f});
  const Picture room = Draw(Office());
  EXPECT_GT(room.Difference(Draw(visitor), 300, 60, 300, 400, 2), 5.0);
  // This frame is not at the monitor, so a figure on a camera must leave no trace at all, while
  // the visitor above only has to show in the part of the room where it stands.
  EXPECT_EQ(room.Difference(Draw(onCamera)), 0.0);
}

TEST_F(RendererTest, LightsPastTheEighthAreLeftDarkAndCastNoShadowOnTheOthers) {
  Frame crowded = Office();
  // Tops the list up to eight whatever number of lights the office brings, using glows faint
  // enough to leave the room readable.
  while (crowded.lights.size() < 8)
    crowded.lights.push_back(
        {present::LightKind::MonitorGlow, {0, 2.9f, 3.4f}, {0.05f, 0.05f, 0.05f, 1}, 1.0f});
  Frame lamp = crowded;
  // Appended last, the lamp is the ninth light. It is far brighter than the glows, so any light or
  // shadow it cast would break the exact match below.
  lamp.lights.push_back({present::LightKind::Lamp, kLampBulb, {1.5f, 1.275f, 0.9f, 1}, 5.0f});
  EXPECT_EQ(Draw(crowded).Difference(Draw(lamp)), 0.0);
}

TEST_F(RendererTest, GlitchesShakeAndFadesChangeTheFinishedFrame) {
  const Picture plain = Draw(Office());
  Frame analog = Office();
  analog.effects.scanLineJitter = 0.8f;
  analog.effects.colorDrift = 0.8f;
  analog.effects.horizontalShake = 0.5f;
  EXPECT_GT(plain.Difference(Draw(analog)), 1.0);
  Frame digital = Office();
  digital.effects.digital = 1.0f;
  EXPECT_GT(plain.Difference(Draw(digital)), 0.5);
  Frame shaken = Office();
  shaken.effects.shake = {24, 0};
  EXPECT_GT(plain.Difference(Draw(shaken)), 1.0);
  Frame half = Office(), black = Office();
  half.effects.fade = 0.5f;
  black.effects.fade = 1.0f;
  // Half the fade should leave half the average brightness, give or take 1.5. If the plain frame
  // averages 40, this one must land between 18.5 and 21.5.
  EXPECT_NEAR(Draw(half).Brightness(0, 0, 1280, 720), plain.Brightness(0, 0, 1280, 720) * 0.5, 1.5);
  EXPECT_LT(Draw(black).Brightness(0, 0, 1280, 720), 0.5);
}

TEST_F(RendererTest, AShakenPictureLeavesNoDarkStripAtEitherEdge) {
  // A scream fills the canvas with a bright picture and jerks it up to 8 pixels either way.
  Frame scream = Office();
  PictureWidget(scream, {present::ArtKind::Scream, EnemyKind::ThinBrutan});
  // Both directions are tried because a push one way uncovers the opposite edge from a push the
  // other way.
  for (const float push : {-8.0f, 8.0f}) {
    Frame shaken = scream;
    shaken.effects.shake = {push, 0};
    const Picture shot = Draw(shaken);
    // The strips are 8 pixels wide, as wide as the largest push, so an uncovered border would fill
    // one of them. Each is judged against the 16 columns beside it: if those average 100, the
    // strip must exceed 60, however bright the picture is as a whole.
    const double left = shot.Brightness(0, 0, 8, 720), right = shot.Brightness(1272, 0, 8, 720);
    EXPECT_GT(left, shot.Brightness(8, 0, 16, 720) * 0.6) << "pushed " << push;
    EXPECT_GT(right, shot.Brightness(1256, 0, 16, 720) * 0.6) << "pushed " << push;
  }
}

TEST_F(RendererTest, AFrameDrawnIntoPartOfATargetLeavesTheRestAsItWas) {
  // A window letterboxes the canvas: the bars are the window's, the renderer keeps out of them.
  const render::OffscreenTarget wide(1280, 900);
  // Pure blue marks the pixels nobody has drawn on, so the checks below can recognise the bars by
  // exact colour.
  glBindFramebuffer(GL_FRAMEBUFFER, wide.Of().framebuffer);
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  render::Target box = wide.Of();
  // The target is 900 lines high and the canvas 720, which leaves 180, or 90 for each bar. The
  // canvas covers rows 90 to 809, so rows 40 and 860 lie in the bars and 450 in the picture.
  box.y = 90;
  box.height = 720;
  for (const int quality : {2, 0}) {  // straight into the target, and through a smaller picture
    Frame menu = Menu();
    menu.quality = quality;
    renderer->Draw(menu, box);
    const Picture shot = wide.Read();
    EXPECT_EQ(shot.Pixel(640, 40), 0x0000ffu) << "quality " << quality;   // the bar above
    EXPECT_EQ(shot.Pixel(640, 860), 0x0000ffu) << "quality " << quality;  // and below
    EXPECT_NE(shot.Pixel(640, 450), 0x0000ffu) << "quality " << quality;
  }
}

TEST_F(RendererTest, ReducedFlashingDimsTheScreamPicture) {
  Frame scream = Office();
  PictureWidget(scream, {present::ArtKind::Scream, EnemyKind::ThinBrutan});
  const Picture loud = Draw(scream);
  scream.effects.reduceFlashing = true;
  EXPECT_LT(Draw(scream).Brightness(0, 0, 1280, 720), loud.Brightness(0, 0, 1280, 720) * 0.7);
}

TEST_F(RendererTest, EveryQualityLevelDrawsTheSameRoom) {
  Frame high = Office();
  LightLamp(high);
  AtMonitor(high, 1);
  const Picture best = Draw(high);
  for (int level : {0, 1}) {
    Frame lower = high;
    lower.quality = level;
    const Picture shot = Draw(lower);
    // The difference limit alone could let a black picture pass if the room itself is dark, so
    // some light is demanded first. The limit is loose because 1280 x 720 is drawn with only 540
    // or 360 lines at these levels.
    EXPECT_GT(shot.Brightness(0, 0, 1280, 720), 2.0) << "level " << level;
    EXPECT_LT(shot.Difference(best), 25.0) << "level " << level;
  }
}

TEST_F(RendererTest, TheWidgetsAreDrawnAtTheTargetsOwnResolutionAtEveryLevel) {
  // The room has fewer lines at the lower levels; the widgets over it never do, or small letters fall
  // apart. A label on its own panel is the same picture at every level, glitching or not.
  for (const bool glitch : {false, true}) {
    Frame high = Office();
    // The panel has the label's own rectangle and an opaque fill, so the room behind, which does
    // change with the level, cannot reach the compared pixels. It is added before the label so
    // that the letters lie over it.
    PictureWidget(high, {present::ArtKind::Plain}, {400, 300, 480, 120}).fill = {0.1f, 0.1f, 0.12f, 1};
    present::Widget& label = high.widgets.emplace_back();
    label.kind = present::WidgetKind::Label;
    label.rect = {400, 300, 480, 120};
    label.text = high.AddText("Order supplies");
    label.fontSize = 18;
    high.effects.fade = glitch ? 0.2f : 0.0f;
    const Picture best = Draw(high);
    for (const int level : {0, 1}) {
      Frame lower = high;
      lower.quality = level;
      EXPECT_EQ(best.Difference(Draw(lower), 400, 300, 480, 120), 0.0) << "level " << level << ", glitch " << glitch;
    }
  }
}

TEST_F(RendererTest, WidgetStatesShowOnScreen) {
  struct Case {
    const char* name;
    present::WidgetKind kind;
    void (*change)(present::Widget&);
  };
  const Case cases[] = {
      {"a toggle switched on", present::WidgetKind::Toggle, [](present::Widget& w) { w.on = true; }},
      {"a slider moved", present::WidgetKind::Slider, [](present::Widget& w) { w.value = 0.9f; }},
      {"a button disabled", present::WidgetKind::Button, [](present::Widget& w) { w.interactable = false; }},
      {"a button in focus", present::WidgetKind::Button, [](present::Widget& w) { w.focused = true; }},
      {"the camera watched", present::WidgetKind::Button, [](present::Widget& w) { w.selected = true; }},
      {"a camera without signal", present::WidgetKind::Button, [](present::Widget& w) { w.signalLost = true; }},
  };
  for (const Case& c : cases) {
    Frame before = Menu();
    present::Widget& w = before.widgets.emplace_back();
    w.kind = c.kind;
    w.rect = {500, 560, 400, 64};
    // The copy owns its widgets. The change below goes to the copy's last one, and the frame that
    // w refers into stays as the baseline.
    Frame after = before;
    c.change(after.widgets.back());
    // The region is the widget's rectangle grown by 10 pixels on every side (500 - 10, 560 - 10,
    // 400 + 20, 64 + 20), so a mark drawn just outside the edge counts too.
    EXPECT_GT(Draw(before).Difference(Draw(after), 490, 550, 420, 84), 1.0) << c.name;
  }
}

TEST_F(RendererTest, AnOpenListDrawsOverTheWidgetsAndACaptionInItsOwnPlaceOnly) {
  Frame open = Menu();
  open.list.open = true;
  open.list.rect = {60, 230, 340, 192};
  // Must equal the number of options pushed below, since readers of the list step through that
  // many entries of listOptions.
  open.list.optionCount = 3;
  for (std::string_view option : {"30", "60", "120"}) open.listOptions.push_back(open.AddText(option));
  Frame captioned = Menu();
  captioned.captions.push_back({captioned.AddText("[footsteps]"), 1.0f, {360, 76, 560, 48}, 26});
  const Picture menu = Draw(Menu()), withCaption = Draw(captioned);
  EXPECT_GT(menu.Difference(Draw(open), 60, 230, 340, 192), 3.0);
  EXPECT_GT(menu.Difference(withCaption, 360, 76, 560, 48), 3.0);
  // Nowhere else: the bottom row, where the controls are, stays as it was.
  EXPECT_EQ(menu.Difference(withCaption, 0, 600, 1280, 120), 0.0);
}

TEST_F(RendererTest, ASteadyPictureUploadsNoTexturesAndTheBusiestStaysWithinTheDrawBudget) {
  Frame busy = Office();
  LightLamp(busy);
  AtMonitor(busy, 6);
  for (EnemyKind kind : {EnemyKind::Varnok, EnemyKind::FatBrutan, EnemyKind::John})
    FeedFigure(busy, kind, 6, {0.3f, 0.5f});
  OfficeFigure(busy, EnemyKind::Quorrin, {1.2f, 0, 2.2f});
  PictureWidget(busy, {present::ArtKind::Family}, {20, 220, 220, 280});
  // Lays out two rows of three: i = 1, 2, 3 gives x = 1050, 1160, 940 at y = 466, and 4, 5, 6
  // repeats those columns at y = 546.
  for (int i = 1; i <= 6; ++i) Button(busy, "CAM", {940.0f + (i % 3) * 110, 466.0f + (i / 4) * 80, 100, 64});
  busy.effects.scanLineJitter = 0.3f;
  busy.effects.digital = 0.5f;
  busy.captions.push_back({busy.AddText("[footsteps]"), 1.0f, {360, 76, 560, 48}, 26});
  renderer->Draw(busy, target->Of());  // the first frame paints the family photo
  busy.animationSeconds += 1.0 / 60.0;
  renderer->Draw(busy, target->Of());
  // The counters cover the latest Draw only, which is why zero can be expected although the frame
  // before it painted the photo. Other uploads are allowed here, as the clock has moved.
  EXPECT_EQ(renderer->Stats().textureBytesUploaded, 0u);
  EXPECT_EQ(renderer->Stats().artBaked, 0);
  EXPECT_LE(renderer->Stats().drawCalls, 200);
  Frame still = Office();
  // The first of these two draws replaces the busy frame's data with the plain office's. Only the
  // second is a true repeat, and it is the one measured.
  renderer->Draw(still, target->Of());
  renderer->Draw(still, target->Of());
  EXPECT_EQ(renderer->Stats().bytesUploaded, 0u);  // nothing moved: not even the office's instances go again
}

TEST_F(RendererTest, AFrameThatLooksLikeTheLastNeedNotBeDrawnAgain) {
  Frame menu = Menu();
  EXPECT_FALSE(renderer->LooksLikeLast(menu));  // nothing drawn yet
  renderer->Draw(menu, target->Of());
  Frame later = menu;
  // Neither the frame's number nor, on a screen without moving parts, its clock may count as a
  // change, or a still menu would be redrawn endlessly.
  later.number += 1;
  later.animationSeconds += 0.5;  // a still menu stays still as its clock runs
  EXPECT_TRUE(renderer->LooksLikeLast(later));
  // Relies on the menu having at least three widgets, the third of them not yet in focus.
  later.widgets[2].focused = true;
  EXPECT_FALSE(renderer->LooksLikeLast(later));

  Frame feed = Office();
  AtMonitor(feed, 3);
  // The comparison is with the last frame drawn, so from here on it is made against the feed and
  // no longer the menu.
  renderer->Draw(feed, target->Of());
  Frame paused = feed;
  EXPECT_TRUE(renderer->LooksLikeLast(paused));  // a paused night: the grain stands still too
  Frame running = feed;
  running.animationSeconds += 1.0 / 60.0;
  EXPECT_FALSE(renderer->LooksLikeLast(running));  // the feed's grain moves
}

}  // namespace
