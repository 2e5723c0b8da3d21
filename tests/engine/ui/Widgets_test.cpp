// Tests of the widget models: buttons, dropdowns, toggles, sliders and images.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/ModelTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

class Widgets : public enginetest::ModelTestWorld {};

TEST_F(Widgets, AButtonPressRunsItsListeners) {
  Button& button = Make("play").AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  button.Click();
  button.Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, AButtonThatIsNotInteractableDisabledOrHiddenIgnoresPresses) {
  GameObject& object = Make("play");
  Button& button = object.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  // Each of the three blocks is tried alone, with the one before it undone first, so a count of 0
  // shows that any one of them is enough to stop a press.
  button.interactable = false;
  button.Click();
  button.interactable = true;
  button.SetEnabled(false);
  button.Click();
  button.SetEnabled(true);
  object.SetActive(false);
  button.Click();
  EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, ADropdownShowsTheCaptionOfItsChoice) {
  Dropdown& dropdown = Make("fps").AddComponent<Dropdown>(std::vector<std::string>{"30", "60", "90"});
  EXPECT_EQ(dropdown.CaptionText(), "30");
  dropdown.SetValue(1);
  EXPECT_EQ(dropdown.CaptionText(), "60");
}

// An index passed to SetValue and the index the dropdown should then hold.
struct DropdownCase {
  int asked;
  int chosen;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DropdownCase. A failing case then reads "index 4" and not as raw bytes.
void PrintTo(const DropdownCase& c, std::ostream* os) {
  *os << "index " << c.asked;
}
class DropdownClamp : public Widgets, public ::testing::WithParamInterface<DropdownCase> {};

TEST_P(DropdownClamp, AnIndexOutsideTheOptionsIsClampedToTheNearestOne) {
  Dropdown& dropdown = Make("fps").AddComponent<Dropdown>(std::vector<std::string>{"30", "60", "90", "120"});
  dropdown.SetValue(GetParam().asked);
  EXPECT_EQ(dropdown.value, GetParam().chosen);
}

// Four options make 0 to 3 the valid range: -1 goes up to 0, 4 and 1000 come down to 3, and both
// ends stay as they are.
INSTANTIATE_TEST_SUITE_P(Indices, DropdownClamp,
                         ::testing::Values(DropdownCase{-1, 0}, DropdownCase{0, 0}, DropdownCase{3, 3},
                                           DropdownCase{4, 3}, DropdownCase{1000, 3}));

TEST_F(Widgets, ADropdownTellsItsListenersOfChangesOnly) {
  Dropdown& dropdown = Make("quality").AddComponent<Dropdown>(std::vector<std::string>{"Low", "High"});
  std::vector<int> heard;
  dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });
  dropdown.SetValue(1);
  dropdown.SetValue(1);
  // This silent step back to 0 is what makes the next call a change: 5 is clamped to 1, which
  // differs from 0, so listeners hear 1 a second time. The repeated SetValue(1) above adds
  // nothing.
  dropdown.SetValueWithoutNotify(0);
  dropdown.SetValue(5);
  EXPECT_EQ(heard, (std::vector<int>{1, 1}));
}

TEST_F(Widgets, ADropdownWithoutOptionsHasAnEmptyCaption) {
  Dropdown& dropdown = Make("empty").AddComponent<Dropdown>();
  // With no options there is no last index to clamp to; the value must settle at 0 and not at -1.
  dropdown.SetValue(3);
  EXPECT_EQ(dropdown.value, 0);
  EXPECT_EQ(dropdown.CaptionText(), "");
}

TEST_F(Widgets, AToggleTellsItsListenersOfChangesOnly) {
  Toggle& toggle = Make("option").AddComponent<Toggle>();
  std::vector<bool> heard;
  toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  // The toggle is on at this point, so Flip reports false. The silent call after it turns the
  // toggle on again without a third entry, which the check of isOn confirms.
  toggle.Flip();
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle.isOn);
}

TEST_F(Widgets, ASliderKeepsItsValueInRangeAndTellsOfChanges) {
  Slider& slider = Make("volume").AddComponent<Slider>();
  slider.minValue = 0.0001f;
  slider.maxValue = 1.0f;
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  slider.SetValue(0.5f);
  slider.SetValue(0.5f);
  // 3 is cut to the maximum 1 and -1 to the minimum 0.0001, and listeners hear the clamped values,
  // not the ones asked for.
  slider.SetValue(3.0f);
  slider.SetValue(-1.0f);
  // NaN compares false with everything, itself included, so it needs its own case. It must leave
  // no entry in `heard` and the slider at its minimum, where the normalized value is (0.0001 -
  // 0.0001) / (1 - 0.0001) = 0.
  slider.SetValue(std::nanf(""));
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f, 0.0001f}));
  EXPECT_NEAR(slider.NormalizedValue(), 0.0f, 1e-6f);
}

TEST_F(Widgets, AnImagesAlphaAndFillStayBetweenZeroAndOne) {
  Image& image = Make("bar").AddComponent<Image>("Bar");
  image.SetAlpha(2.0f);
  EXPECT_EQ(image.alpha(), 1.0f);
  image.SetAlpha(-1.0f);
  // The alpha is read once through alpha() and once from the color, so both must show the clamped
  // value.
  EXPECT_EQ(image.color.a, 0.0f);
  image.SetFillAmount(1.5f);
  EXPECT_EQ(image.fillAmount, 1.0f);
  EXPECT_EQ(image.sprite(), "Bar");
}

TEST_F(Widgets, AnImageCountsItsSpriteChangesSoAReaderLooksAgainOnlyThen) {
  Image& image = Make("portrait").AddComponent<Image>("Portrait/Picture");
  const std::uint64_t before = image.SpriteSerial();
  // A change of tint is not a change of sprite, so the serial has to stay put.
  image.color.a = 0.5f;
  EXPECT_EQ(image.SpriteSerial(), before);
  image.SetSprite("Portrait/Varnok");
  // Only a difference is asked for, not a step of one: a reader compares the serial with the one
  // it remembers.
  EXPECT_NE(image.SpriteSerial(), before);
  EXPECT_EQ(image.sprite(), "Portrait/Varnok");
}

TEST_F(Widgets, ATextHoldsWhatItShows) {
  Text& text = Make("label").AddComponent<Text>("12:00 AM");
  text.SetText("01:00 AM");
  EXPECT_EQ(text.text, "01:00 AM");
}

}  // namespace
}  // namespace engine
