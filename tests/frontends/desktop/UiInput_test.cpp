// Taps on widgets: what each kind of widget does with a press, and what a press lets through.
#include "frontends/desktop/UiInput.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"

namespace {

using desktop::UiInput;
using desktop::UiLayout;
using engine::GameObject;

// Presses at screen points on widgets built in an empty scene and checks which widget reacts.
// Press first rebuilds the layout from the scene and then hands it to UiInput, whose result tells
// whether the press was taken or goes on to the office. The layout holds the boxes, while UiInput
// keeps what lasts between calls: the slider being dragged, the open dropdown and the focus.
class UiInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.scenes().Register("Ui", [](engine::Scene&) {});
    scene = world.scenes().LoadNow("Ui");
  }
  // With a parent, the position is relative to the parent's box; without one, to the screen.
  GameObject& Rect(const std::string& name, engine::Vec2 position, engine::Vec2 size, int layer = 0,
                   GameObject* parent = nullptr) {
    GameObject& o = parent ? parent->CreateChild(name) : scene->CreateObject(name);
    auto& rect = o.AddComponent<engine::UiRect>();
    rect.position = position;
    rect.size = size;
    rect.layer = layer;
    return o;
  }
  // The listener holds a reference to clicks, so the counter must outlive the presses of the test.
  engine::Button& CountingButton(GameObject& o, int& clicks) {
    auto& button = o.AddComponent<engine::Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }
  bool Press(float x, float y, bool finger = false) {
    // Without the rebuild, a press would still see the boxes from before a test moved or hid
    // something.
    layout.Build(*scene, 0);
    return input.Press(layout, x, y, finger);
  }

  engine::World world{1};
  engine::Scene* scene = nullptr;
  UiLayout layout;
  UiInput input;
};

TEST_F(UiInputTest, APressOnAButtonClicksItOnceAndIsTaken) {
  int clicks = 0;
  CountingButton(Rect("Play", {100, 100}, {200, 80}), clicks);
  EXPECT_TRUE(Press(150, 130));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Press(50, 50));  // beside it: nothing takes the press, it goes on to the office
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, ChildRectsArePlacedInsideTheirParentByAnchorAndPivot) {
  GameObject& panel = Rect("Panel", {200, 100}, {400, 300});
  GameObject& corner = Rect("Corner", {-10, -10}, {50, 40}, 0, &panel);
  auto* rect = corner.GetComponent<engine::UiRect>();
  rect->anchor = {1, 1};
  rect->pivot = {1, 1};
  layout.Build(*scene, 0);
  // The parent's node comes before the child's, so index 1 is the corner.
  ASSERT_EQ(layout.Nodes().size(), 2u);
  const desktop::Box box = layout.Nodes()[1].box;
  // Anchor 1 starts at the panel's far edge and pivot 1 takes off the full size of the child,
  // which gives 540 across and 350 down.
  EXPECT_FLOAT_EQ(box.x, 200 + 400 - 10 - 50);
  EXPECT_FLOAT_EQ(box.y, 100 + 300 - 10 - 40);
}

TEST_F(UiInputTest, ThePanelOnTopTakesThePressBeforeTheButtonUnderIt) {
  int clicks = 0;
  CountingButton(Rect("Under", {100, 100}, {200, 80}), clicks);
  // Layer 30 beats the button's layer 0, and the image is what makes the rect take presses.
  GameObject& cover = Rect("KillScreen", {0, 0}, {1280, 720}, 30);
  cover.AddComponent<engine::Image>("Kill/Varnok");
  EXPECT_TRUE(Press(150, 130));
  EXPECT_EQ(clicks, 0);
  // Hiding the cover proves that the button was there all along and was merely covered.
  cover.SetActive(false);
  EXPECT_TRUE(Press(150, 130));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, RectsThatDrawNothingOrOnlyTextLetPressesThrough) {
  Rect("Group", {0, 0}, {1280, 720}, 5);
  GameObject& clock = Rect("Clock", {0, 0}, {600, 100}, 6);
  clock.AddComponent<engine::Text>("00 : 01 AM");
  GameObject& clear = Rect("Clear", {0, 0}, {600, 100}, 7);
  // An image with alpha 0 counts as drawing nothing, although the component is there and enabled.
  clear.AddComponent<engine::Image>().SetAlpha(0);
  EXPECT_FALSE(Press(100, 50));
}

TEST_F(UiInputTest, ARectThatDoesNotBlockTapsLetsThemThroughEvenWithAPicture) {
  GameObject& picture = Rect("Family", {0, 0}, {300, 300});
  picture.AddComponent<engine::Image>("Portrait/Family");
  picture.GetComponent<engine::UiRect>()->blocksTaps = false;
  EXPECT_FALSE(Press(100, 100));
}

TEST_F(UiInputTest, AButtonThatCannotBePressedCoversWhatIsBehindItButDoesNotClick) {
  int clicks = 0;
  engine::Button& button = CountingButton(Rect("Continue", {100, 100}, {200, 80}), clicks);
  // The press is still taken; otherwise it would fall through the greyed button to the office.
  button.interactable = false;
  EXPECT_TRUE(Press(150, 130));
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiInputTest, AFingerJustBesideASmallButtonStillPressesItAMouseDoesNot) {
  int clicks = 0;
  CountingButton(Rect("Cam", {100, 100}, {60, 40}), clicks);
  // The button ends at x 160, so this press is 5 pixels outside. A finger gets a margin around
  // small widgets, a mouse does not.
  EXPECT_FALSE(Press(165, 120, false));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(Press(165, 120, true));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, AToggleFlipsOnEachPress) {
  auto& toggle = Rect("Captions", {100, 100}, {300, 60}).AddComponent<engine::Toggle>();
  int changes = 0;
  toggle.onValueChanged.AddListener([&](bool) { ++changes; });
  // Both presses hit the same point, so the toggle goes from off to on and back, and the listener
  // hears both changes.
  Press(120, 120);
  EXPECT_TRUE(toggle.isOn);
  Press(120, 120);
  EXPECT_FALSE(toggle.isOn);
  EXPECT_EQ(changes, 2);
}

TEST_F(UiInputTest, ASliderFollowsThePressAndTheDragUntilRelease) {
  auto& slider = Rect("Music", {100, 100}, {400, 50}).AddComponent<engine::Slider>();
  Press(200, 120);
  // The slider spans x 100 to 500: (200 - 100) / 400 = 0.25.
  EXPECT_NEAR(slider.value, 0.25f, 1e-4);
  // The drag is far below the slider, yet it still follows x, because the press before has caught
  // it.
  input.Drag(500, 300);
  EXPECT_NEAR(slider.value, 1.0f, 1e-4);
  input.Release();
  // Still held, this would set the value to 0; after the release it must change nothing.
  input.Drag(100, 120);
  EXPECT_NEAR(slider.value, 1.0f, 1e-4);
}

TEST_F(UiInputTest, ADropdownOpensAListAndAPressOnAnOptionChoosesIt) {
  auto& dropdown = Rect("Fps", {100, 100}, {200, 60})
                       .AddComponent<engine::Dropdown>(std::vector<std::string>{"30", "60", "90"});
  // Starts at a value no option has, so the check below shows that the listener ran.
  int chosen = -1;
  dropdown.onValueChanged.AddListener([&](int v) { chosen = v; });
  Press(150, 130);
  ASSERT_EQ(input.OpenDropdown(), &dropdown);
  // Asked for while the list is open. Options count from 0, so this is 90, and the press lands 10
  // pixels inside its box.
  const desktop::Box third = input.OptionBox(2);
  Press(third.x + 10, third.y + 10);
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(dropdown.value, 2);
  EXPECT_EQ(input.OpenDropdown(), nullptr);
}

TEST_F(UiInputTest, APressOutsideAnOpenListClosesItAndDoesNothingElse) {
  int clicks = 0;
  CountingButton(Rect("Back", {800, 600}, {200, 80}), clicks);
  auto& dropdown = Rect("Quality", {100, 100}, {200, 60})
                       .AddComponent<engine::Dropdown>(std::vector<std::string>{"Low", "High"});
  Press(150, 130);
  // The point lies on the Back button, yet the press is spent on closing the list. A second press
  // would be needed to click.
  EXPECT_TRUE(Press(850, 630));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(dropdown.value, 0);
  EXPECT_EQ(input.OpenDropdown(), nullptr);
}

TEST_F(UiInputTest, TabMovesTheFocusInReadingOrderAndEnterPressesIt) {
  int first = 0, second = 0;
  // Created before First but placed below it, so the focus must follow the position on screen and
  // not the order of creation.
  CountingButton(Rect("Second", {100, 400}, {200, 60}), second);
  CountingButton(Rect("First", {100, 100}, {200, 60}), first);
  layout.Build(*scene, 0);
  // Nothing has the focus yet, so the first step forward lands on the topmost button.
  input.FocusNext(layout, 1);
  EXPECT_TRUE(input.ActivateFocus(layout));
  EXPECT_EQ(first, 1);
  input.FocusNext(layout, 1);
  input.ActivateFocus(layout);
  EXPECT_EQ(second, 1);
  input.FocusNext(layout, 1);  // wraps round
  input.ActivateFocus(layout);
  EXPECT_EQ(first, 2);
}

}  // namespace
