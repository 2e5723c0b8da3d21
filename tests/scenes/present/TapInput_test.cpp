// Taps, drags and keys judged against the frame that was drawn: what each kind of widget does with a
// press, what a press lets through to the office, and the office box it reaches there.
#include "scenes/present/TapInput.h"

#include <gtest/gtest.h>

#include "engine/render/Visuals.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/present/OfficeRay.h"
#include "tests/scenes/present/WidgetScene.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using present::Frame;

// Google Test builds a fresh fixture for each test, so no widget, focus or open list carries over.
// The inherited Press() presents a new frame before it judges the point, so changes made to a
// widget between two presses count for the second one.
class TapInputTest : public present_test::WidgetScene {};

TEST_F(TapInputTest, APressOnAButtonClicksItOnceAndIsTaken) {
  int clicks = 0;
  // The button covers x 100 to 300 and y 100 to 180, so (150, 130) is inside and (50, 50) is
  // outside on both axes. The counter is captured by reference and must stay in scope while
  // presses are made.
  CountingButton(Rect("Play", {100, 100}, {200, 80}), clicks);
  EXPECT_TRUE(Press(150, 130));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Press(50, 50));  // beside it: nothing takes the press
  EXPECT_EQ(clicks, 1);
}

TEST_F(TapInputTest, ThePanelOnTopTakesThePressBeforeTheButtonUnderIt) {
  int clicks = 0;
  CountingButton(Rect("Under", {100, 100}, {200, 80}), clicks);
  // Layer 30 puts the cover above the button, which keeps the default layer 0. The press still
  // returns true because the cover's picture takes it, so the click count is what tells the two
  // cases apart.
  GameObject& cover = Rect("KillScreen", {0, 0}, {1280, 720}, 30);
  cover.AddComponent<engine::Image>("Kill/Varnok");
  EXPECT_TRUE(Press(150, 130));
  EXPECT_EQ(clicks, 0);
  // Hiding the cover takes it out of the next presented frame, and the same point then reaches the
  // button.
  cover.SetActive(false);
  EXPECT_TRUE(Press(150, 130));
  EXPECT_EQ(clicks, 1);
}

TEST_F(TapInputTest, RectsThatDrawNothingOrOnlyTextLetPressesThrough) {
  // All three rects lie over (100, 50), so the single false result at the end needs each of them
  // to let the press through: one draws nothing, one has only text, and one has a picture with
  // alpha 0.
  Rect("Group", {0, 0}, {1280, 720}, 5);
  GameObject& clock = Rect("Clock", {0, 0}, {600, 100}, 6);
  clock.AddComponent<engine::Text>("00 : 01 AM");
  GameObject& clear = Rect("Clear", {0, 0}, {600, 100}, 7);
  clear.AddComponent<engine::Image>().SetAlpha(0);
  EXPECT_FALSE(Press(100, 50));
}

TEST_F(TapInputTest, ARectThatDoesNotBlockTapsLetsThemThroughEvenWithAPicture) {
  GameObject& picture = Rect("Family", {0, 0}, {300, 300});
  picture.AddComponent<engine::Image>("Portrait/Family");
  // The flag overrides the picture, which would otherwise make the rect take the press, as the
  // cover does in the kill screen test.
  picture.GetComponent<engine::UiRect>()->blocksTaps = false;
  EXPECT_FALSE(Press(100, 100));
}

TEST_F(TapInputTest, AButtonThatCannotBePressedCoversWhatIsBehindItButDoesNotClick) {
  int clicks = 0;
  engine::Button& button = CountingButton(Rect("Continue", {100, 100}, {200, 80}), clicks);
  // A disabled button still takes the press, so a true result from Press() doesn't mean that
  // something was clicked.
  button.interactable = false;
  EXPECT_TRUE(Press(150, 130));
  EXPECT_EQ(clicks, 0);
}

TEST_F(TapInputTest, AFingerJustBesideASmallButtonStillPressesItAMouseDoesNot) {
  int clicks = 0;
  CountingButton(Rect("Cam", {100, 100}, {60, 40}), clicks);
  // The button ends at x = 160, so x = 165 is 5 units past its edge while y is well inside. Only
  // the last argument differs between the two presses, so the extra reach comes from the finger
  // flag alone.
  EXPECT_FALSE(Press(165, 120, false));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Press(165, 120, true));
  EXPECT_EQ(clicks, 1);
}

TEST_F(TapInputTest, AToggleFlipsOnEachPress) {
  auto& toggle = Rect("Captions", {100, 100}, {300, 60}).AddComponent<engine::Toggle>();
  int changes = 0;
  toggle.onValueChanged.AddListener([&](bool) { ++changes; });
  Press(120, 120);
  EXPECT_TRUE(toggle.isOn);
  // A frame is a snapshot, so the flipped state is read from a newly presented one.
  EXPECT_TRUE(Present().widgets.front().on);
  Press(120, 120);
  EXPECT_FALSE(toggle.isOn);
  EXPECT_EQ(changes, 2);
}

TEST_F(TapInputTest, ASliderFollowsThePressAndTheDragUntilRelease) {
  auto& slider = Rect("Music", {100, 100}, {400, 50}).AddComponent<engine::Slider>();
  Press(200, 120);
  // The track runs from x = 100 to 500, so the value is (200 - 100) / 400 = 0.25.
  EXPECT_NEAR(slider.value, 0.25f, 1e-4);
  // Once grabbed, the slider follows x alone: y = 300 is far below the rect's lower edge at 150,
  // yet x = 500 still gives 1.0.
  Input().Drag(500, 300);
  EXPECT_NEAR(slider.value, 1.0f, 1e-4);
  Input().Release();
  // After Release() no slider is held, so a drag to x = 100, which would otherwise give 0, changes
  // nothing.
  Input().Drag(100, 120);
  EXPECT_NEAR(slider.value, 1.0f, 1e-4);
  EXPECT_FLOAT_EQ(Present().widgets.front().value, 1.0f);
}

TEST_F(TapInputTest, AtFullVolumeTheWholeKnobCanBeGrabbedAlsoWherePastTheTrack) {
  auto& slider = Rect("Music", {100, 100}, {400, 96}).AddComponent<engine::Slider>();
  slider.SetValue(1.0f);
  // The rect ends at 100 + 400 = 500 and the knob is centred there at full volume, so half of it
  // hangs outside. One unit less than that half is still on the knob.
  const float rightEdge = 500 + present::kSliderKnob / 2 - 1;  // the knob's right rim at full volume
  EXPECT_TRUE(Press(rightEdge, 148));
  // The value becomes (300 - 100) / 400 = 0.5, which proves that the press outside the rect really
  // took hold of the slider.
  Input().Drag(300, 148);
  EXPECT_NEAR(slider.value, 0.5f, 1e-4) << "the grab moves the slider";
  Input().Release();
  EXPECT_FALSE(Press(500 + present::kSliderKnob / 2 + 1, 148)) << "past the knob is past the slider";
}

TEST_F(TapInputTest, APointersPressLeavesNoFocusRingTheKeyboardsTabShowsOne) {
  int clicks = 0;
  CountingButton(Rect("Camera1", {100, 100}, {96, 96}), clicks);
  CountingButton(Rect("Camera6", {300, 100}, {96, 96}), clicks);
  Press(150, 150);
  // Presents anew on each call, so the count reflects the focus as it is now and not as it was in
  // an earlier frame.
  const auto focused = [&] {
    int n = 0;
    for (const present::Widget& w : Present().widgets) n += w.focused ? 1 : 0;
    return n;
  };
  EXPECT_EQ(focused(), 0) << "a tap marks nothing that stays";
  Input().FocusNext(Present(), 1);
  EXPECT_EQ(focused(), 1);
  Press(350, 150);
  EXPECT_EQ(focused(), 0) << "and a tap after the keyboard puts the ring away";
  EXPECT_EQ(clicks, 2);
}

TEST_F(TapInputTest, ADropdownOpensAListTheNextFrameShowsAndAPressOnAnOptionChoosesIt) {
  auto& dropdown = Rect("Fps", {100, 100}, {200, 60})
                       .AddComponent<engine::Dropdown>(std::vector<std::string>{"30", "60", "90"});
  int chosen = -1;
  dropdown.onValueChanged.AddListener([&](int v) { chosen = v; });
  // Present() refills the fixture's frame and returns it, and the caption is then looked up in
  // that same frame. Captions are resolved through the Text() of the frame that holds them.
  EXPECT_EQ(Present().Text(frame.widgets.front().caption), "30");
  Press(150, 130);
  ASSERT_EQ(Input().OpenDropdown(), &dropdown);
  // This is a reference to the fixture's frame, so another Present() would overwrite it. The press
  // on the option therefore goes through Input() with this frame.
  const Frame& shown = Present();
  ASSERT_TRUE(shown.list.open);
  ASSERT_EQ(shown.list.optionCount, 3u);
  EXPECT_EQ(shown.Text(shown.listOptions[shown.list.firstOption + 2]), "90");
  const present::Rect& list = shown.list.rect;
  EXPECT_FLOAT_EQ(list.y, 160);  // under the box
  // Two row heights plus 10 down from the top lands in the third row, which is option index 2,
  // "90".
  EXPECT_TRUE(Input().Press(shown, list.x + 10, list.y + 2 * shown.list.rowHeight + 10, false));
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(dropdown.value, 2);
  EXPECT_EQ(Input().OpenDropdown(), nullptr);
  EXPECT_FALSE(Present().list.open);
}

TEST_F(TapInputTest, APressOutsideAnOpenListClosesItAndDoesNothingElse) {
  int clicks = 0;
  CountingButton(Rect("Back", {800, 600}, {200, 80}), clicks);
  auto& dropdown = Rect("Quality", {100, 100}, {200, 60})
                       .AddComponent<engine::Dropdown>(std::vector<std::string>{"Low", "High"});
  Press(150, 130);
  // The point is inside the Back button, yet the open list uses up the press just to close itself,
  // so neither the button nor the dropdown's value changes.
  EXPECT_TRUE(Press(850, 630));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(dropdown.value, 0);
  EXPECT_EQ(Input().OpenDropdown(), nullptr);
}

TEST_F(TapInputTest, TabMovesTheFocusInReadingOrderTheFrameShowsItAndEnterPressesIt) {
  int first = 0, second = 0;
  // The lower button is created first on purpose: it is widget 0 in the frame, so focus landing on
  // widget 1 shows that the order follows position and not creation.
  CountingButton(Rect("Second", {100, 400}, {200, 60}), second);
  CountingButton(Rect("First", {100, 100}, {200, 60}), first);
  Input().FocusNext(Present(), 1);
  const Frame& shown = Present();
  EXPECT_FALSE(shown.widgets[0].focused);
  EXPECT_TRUE(shown.widgets[1].focused) << "the first in reading order";
  EXPECT_TRUE(Input().ActivateFocus(shown));
  EXPECT_EQ(first, 1);
  Input().FocusNext(Present(), 1);
  Input().ActivateFocus(Present());
  EXPECT_EQ(second, 1);
  Input().FocusNext(Present(), 1);  // wraps round
  Input().ActivateFocus(Present());
  EXPECT_EQ(first, 2);
}

TEST_F(TapInputTest, ArrowsNudgeAFocusedSliderAndStepAFocusedDropdown) {
  auto& slider = Rect("Music", {100, 100}, {400, 50}).AddComponent<engine::Slider>();
  auto& dropdown = Rect("Fps", {100, 300}, {200, 60})
                       .AddComponent<engine::Dropdown>(std::vector<std::string>{"30", "60", "90"});
  Input().FocusNext(Present(), 1);
  EXPECT_TRUE(Input().NudgeFocus(Present(), 1));
  // One nudge moves the slider by a tenth, here from 0 to 0.1, while the dropdown below moves by
  // one whole option, from index 0 to 1.
  EXPECT_NEAR(slider.value, 0.1f, 1e-5);
  Input().FocusNext(Present(), 1);
  EXPECT_TRUE(Input().NudgeFocus(Present(), 1));
  EXPECT_EQ(dropdown.value, 1);
}

// Office boxes seen from an eye at the origin looking along +z.
class OfficeTapTest : public present_test::WidgetScene {
 protected:
  void SetUp() override {
    // The base SetUp() must run first, because it loads the scene and the pointer is null until
    // then.
    WidgetScene::SetUp();
    scene->CreateObject("Eye").AddComponent<engine::ViewCamera>();
  }
  struct TapCounter : engine::Component {
    void OnMouseDown() override { ++taps; }
    int taps = 0;
  };
  TapCounter& Target(const std::string& name, Vec3 position, Vec3 size) {
    GameObject& o = scene->CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<engine::MeshShape>().size = size;
    o.AddComponent<engine::BoxCollider>();
    return o.AddComponent<TapCounter>();
  }
};

TEST_F(OfficeTapTest, TheNearestBoxUnderThePointGetsTheTap) {
  TapCounter& far = Target("Far", {0, 0, 5}, {2, 2, 0.2f});
  TapCounter& near = Target("Near", {0, 0, 2}, {0.4f, 0.4f, 0.4f});
  EXPECT_TRUE(Press(640, 360));
  EXPECT_EQ(near.taps, 1);
  EXPECT_EQ(far.taps, 0);
  // Off to the side only the large far board is under the finger.
  EXPECT_TRUE(Press(740, 360));
  EXPECT_EQ(far.taps, 1);
  EXPECT_FALSE(Press(1200, 60)) << "nothing there";
}

// Whichever of the two was built first: the nearer box is the one the finger meets, not the last in the
// frame's list.
TEST_F(OfficeTapTest, TheNearestBoxGetsTheTapWhicheverWasBuiltFirst) {
  TapCounter& near = Target("Near", {0, 0, 2}, {0.4f, 0.4f, 0.4f});
  TapCounter& far = Target("Far", {0, 0, 5}, {2, 2, 0.2f});
  // Both boxes are in the frame, so the result below comes from choosing by distance and not from
  // one of them being left out.
  ASSERT_EQ(Present().taps.size(), 2u);
  EXPECT_TRUE(Press(640, 360));
  EXPECT_EQ(near.taps, 1);
  EXPECT_EQ(far.taps, 0);
}

TEST_F(OfficeTapTest, InactiveObjectsAndDisabledCollidersAreNotInTheFrame) {
  TapCounter& box = Target("Box", {0, 0, 2}, {1, 1, 1});
  box.gameObject().SetActive(false);
  EXPECT_TRUE(Present().taps.empty());
  // Reactivated first, so that the second empty list is due to the disabled collider alone.
  box.gameObject().SetActive(true);
  box.gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_TRUE(Present().taps.empty());
}

TEST_F(OfficeTapTest, ATurnedBoxIsHitInItsOwnFrame) {
  TapCounter& board = Target("Board", {0, 0, 3}, {3, 0.2f, 0.2f});
  // The turn about z stands the side of length 3 upright, so a press 160 above the screen centre
  // hits while one 300 to the right misses.
  board.transform().SetRotation(engine::Quaternion::FromEuler({0, 0, 90}));  // now tall and narrow
  EXPECT_TRUE(Press(640, 200));
  EXPECT_EQ(board.taps, 1);
  EXPECT_FALSE(Press(640 + 300, 360));
}

TEST_F(OfficeTapTest, ATapIsJudgedAgainstTheFrameThatWasDrawnNotTheSceneAsItStandsNow) {
  TapCounter& lamp = Target("Lamp", {0, 0, 2}, {0.4f, 0.4f, 0.4f});
  int clicks = 0;
  CountingButton(Rect("Monitor", {540, 600}, {200, 80}), clicks);
  // Taken as a copy, since a reference would change with the next Present(). The presses on it
  // call Input().Press() directly because the fixture's Press() would present the changed scene
  // first.
  const Frame drawn = Present();
  // After the frame was drawn the lamp moved away and a kill screen came up over everything.
  lamp.transform().SetPosition({3, 0, 2});
  Rect("KillScreen", {0, 0}, {1280, 720}, 30).AddComponent<engine::Image>("Kill/Varnok");
  EXPECT_TRUE(Input().Press(drawn, 640, 360, false));
  EXPECT_EQ(lamp.taps, 1) << "the player tapped the lamp where they saw it";
  EXPECT_TRUE(Input().Press(drawn, 600, 620, false));
  EXPECT_EQ(clicks, 1) << "and the button they saw";
  // The next frame shows the kill screen: a press there takes the tap and reaches nothing under it.
  EXPECT_TRUE(Press(640, 360));
  EXPECT_EQ(lamp.taps, 1);
}

TEST_F(OfficeTapTest, AWidgetGoneSinceTheFrameWasDrawnTakesThePressAndDoesNothing) {
  int clicks = 0;
  engine::Button& button = CountingButton(Rect("Gone", {100, 100}, {200, 80}), clicks);
  const Frame drawn = Present();
  engine::Destroy(button.gameObject());
  // The frame still lists the button after its object is destroyed, so the press is taken where it
  // was drawn, but no click follows.
  EXPECT_TRUE(Input().Press(drawn, 150, 130, false));
  EXPECT_EQ(clicks, 0);
}

TEST(OfficeRay, MeasuresToTheNearFaceAndMissesBesideTheBox) {
  using present::OfficeRay;
  // The arguments are ray origin, ray direction, box centre and half extents: a centre at z = 5
  // with half extent 1 puts the near face at 4. A negative result means a miss, and 0 means the
  // ray starts inside.
  EXPECT_NEAR(OfficeRay::BoxDistance({0, 0, 0}, {0, 0, 1}, {0, 0, 5}, {1, 1, 1}), 4.0f, 1e-5);
  EXPECT_LT(OfficeRay::BoxDistance({0, 0, 0}, {0, 0, 1}, {3, 0, 5}, {1, 1, 1}), 0.0f);
  EXPECT_LT(OfficeRay::BoxDistance({0, 0, 0}, {0, 0, -1}, {0, 0, 5}, {1, 1, 1}), 0.0f);         // behind
  EXPECT_NEAR(OfficeRay::BoxDistance({0, 0, 5}, {0, 0, 1}, {0, 0, 5}, {1, 1, 1}), 0.0f, 1e-5);  // inside
}

}  // namespace
