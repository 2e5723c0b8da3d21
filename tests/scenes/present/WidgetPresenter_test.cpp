// The widgets of a frame: where each rect lands on the canvas, the order they are drawn in, what each one
// shows and says about itself.
#include "scenes/present/WidgetPresenter.h"

#include <gtest/gtest.h>

#include "engine/fx/Jitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/scenes/present/WidgetScene.h"

namespace {

using engine::GameObject;
using present::ArtKind;
using present::WidgetKind;

// Scenes of rects are presented and the resulting widget list is checked for placement, drawing
// order, artwork and state. The tests change a component, call Present() again and look at the new
// list, since a frame does not follow the scene by itself. Every call refills the same frame, so a
// rect that must be compared across frames is copied first.
class WidgetPresenterTest : public present_test::WidgetScene {
 protected:
  // The object's name also forms the sprite path, so a test can tell from art.enemy which object a
  // widget came from.
  GameObject& Picture(const std::string& name, engine::Vec2 position, int layer,
                      GameObject* parent = nullptr) {
    GameObject& o = Rect(name, position, {100, 100}, layer, parent);
    o.AddComponent<engine::Image>("Portrait/" + name);
    return o;
  }
};

TEST_F(WidgetPresenterTest, ChildRectsArePlacedInsideTheirParentByAnchorAndPivot) {
  GameObject& panel = Rect("Panel", {200, 100}, {400, 300});
  panel.AddComponent<engine::Image>();
  GameObject& corner = Rect("Corner", {-10, -10}, {50, 40}, 0, &panel);
  corner.AddComponent<engine::Text>("x");
  auto* rect = corner.GetComponent<engine::UiRect>();
  // With anchor and pivot both at {1, 1}, the child's bottom right corner is placed from the
  // panel's. That corner is (600, 400); the offset of -10 moves it to (590, 390), and taking off
  // the size 50 by 40 gives the top left (540, 350).
  rect->anchor = {1, 1};
  rect->pivot = {1, 1};
  const present::Frame& frame = Present();
  ASSERT_EQ(frame.widgets.size(), 2u);
  EXPECT_EQ(frame.widgets[0].rect, (present::Rect{200, 100, 400, 300}));
  EXPECT_EQ(frame.widgets[1].rect, (present::Rect{200 + 400 - 10 - 50, 100 + 300 - 10 - 40, 50, 40}));
  EXPECT_EQ(frame.widgets[1].kind, WidgetKind::Label);
  EXPECT_EQ(frame.Text(frame.widgets[1].text), "x");
}

TEST_F(WidgetPresenterTest, HigherLayersComeLaterEqualLayersKeepTheirOrderAndAChildNeverSinksBelowItsParent) {
  GameObject& top = Picture("Varnok", {0, 0}, 5);
  Picture("John", {0, 0}, 1);
  Picture("Quorrin", {0, 0}, 0, &top);  // layer 0 of its own, but above its parent
  Picture("Dominik", {0, 0}, 1);
  std::vector<present::EnemyKind> order;
  for (const present::Widget& w : Present().widgets) order.push_back(w.art.enemy);
  using present::EnemyKind;
  // John and Dominik share layer 1 and keep their creation order, then comes Varnok on 5.
  // Quorrin's own layer 0 would put it first, but it follows its parent.
  EXPECT_EQ(order, (std::vector<EnemyKind>{EnemyKind::John, EnemyKind::Dominik, EnemyKind::Varnok,
                                           EnemyKind::Quorrin}));
}

TEST_F(WidgetPresenterTest, APictureIsResolvedAgainWhenItsSpriteChangesAndHiddenOnesAreLeftOut) {
  GameObject& portrait = Picture("Picture", {0, 0}, 0);
  EXPECT_EQ(Present().widgets.front().art.enemy, present::EnemyKind::Picture);
  // The first part of the path selects the kind of art and the second the enemy, so both fields
  // are checked below.
  portrait.GetComponent<engine::Image>()->SetSprite("Kill/Entity");
  const present::Widget& shown = Present().widgets.front();
  EXPECT_EQ(shown.art.kind, ArtKind::Kill);
  EXPECT_EQ(shown.art.enemy, present::EnemyKind::Entity);
  portrait.SetActive(false);
  EXPECT_TRUE(Present().widgets.empty());
}

TEST_F(WidgetPresenterTest, AShakingRectMovesWithTheClockAndHoldsStillWhileTheClockDoes) {
  GameObject& portrait = Picture("Picture", {300, 300}, 0);
  auto& jitter = portrait.AddComponent<engine::Jitter>();
  jitter.amplitude = 0.01f;
  jitter.frequency = 12.0f;
  const present::Rect first = Present().widgets.front().rect;
  // No time passes between these two frames, so the shake must give the identical offset.
  EXPECT_EQ(Present().widgets.front().rect, first);
  world.AdvanceSeconds(0.5);
  const present::Rect later = Present().widgets.front().rect;
  EXPECT_NE(later, first);
  // The amplitude is in metres and the rect in canvas units, so the limit is converted before
  // comparing.
  EXPECT_LE(std::abs(later.x - 300), 0.01f * present::WidgetPresenter::kUnitsPerMetre);
  jitter.SetEnabled(false);
  // Exactly the starting place: the shake is not accumulated in the rect's position.
  EXPECT_EQ(Present().widgets.front().rect, (present::Rect{300, 300, 100, 100}));
}

TEST_F(WidgetPresenterTest, AButtonSaysWhetherItCanBePressedAndEveryWidgetWhatATapOnItPresses) {
  int clicks = 0;
  engine::Button& button = CountingButton(Rect("Continue", {100, 100}, {200, 80}), clicks);
  // Text on the same object as the button does not turn the widget into a label; its kind stays
  // Button.
  button.gameObject().AddComponent<engine::Text>("Continue");
  const present::Widget& pressable = Present().widgets.front();
  EXPECT_EQ(pressable.kind, WidgetKind::Button);
  EXPECT_TRUE(pressable.interactable);
  EXPECT_TRUE(pressable.blocksTaps);
  // The widget refers back to its game object, which is how a press on the frame finds what to act
  // on.
  EXPECT_EQ(pressable.target.Get(), &button.gameObject());
  button.interactable = false;
  EXPECT_FALSE(Present().widgets.front().interactable);
  // Reads the frame that the Present() call just above has filled.
  EXPECT_TRUE(frame.widgets.front().blocksTaps) << "it still covers what is behind it";
}

}  // namespace
