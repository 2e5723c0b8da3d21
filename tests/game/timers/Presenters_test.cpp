// The number presenters: clock text, draining image and plain number texts.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/timers/TimePresenter.h"
#include "game/timers/presenters/ImagePresenter.h"
#include "game/timers/presenters/TextPresenter.h"
#include "tests/game/menu/MenuWorld.h"

namespace {

// Feeds hand-made time and number values to the presenters and reads back what they put on a text
// or an image. Durations travel as date-times on the first day of year 1, so DayOne(0, 3, 0) is
// three minutes and MinValue is zero. Each fixture test calls a draw method directly, so no game
// time has to pass. The clock and the number presenter share one Text, which shows whichever of
// them drew last.
engine::DateTime DayOne(int h, int m, int s) {
  return engine::DateTime::FromCivil(1, 1, 1, h, m, s);
}

// Sets only the time left and the full duration; the other fields keep their zero defaults.
Dto::TimeNumbersDto Numbers(engine::DateTime time, engine::DateTime original) {
  Dto::TimeNumbersDto dto;
  dto.time = time;
  dto.TimeOriginal = original;
  return dto;
}

class PresentersTest : public menutest::MenuTest {
 protected:
  void SetUp() override {
    // The builder fills the fixture's pointers during the load, so each test body can use them at
    // once.
    menu.Load("Presenters", [this](engine::Scene& scene) {
      engine::GameObject& object = scene.CreateObject("Presenters");
      text = &object.AddComponent<engine::Text>();
      image = &object.AddComponent<engine::Image>();
      time = &object.AddComponent<TimePresenter>();
      time->uiText = text;
      fill = &object.AddComponent<Presenters::ImagePresenter>();
      fill->image = image;
      number = &object.AddComponent<Presenters::TextPresenter>();
      number->uiText = text;
    });
  }

  engine::Text* text = nullptr;
  engine::Image* image = nullptr;
  TimePresenter* time = nullptr;
  Presenters::ImagePresenter* fill = nullptr;
  Presenters::TextPresenter* number = nullptr;
};

TEST(TimeNumbersDtoTest, IsMadeWithEveryFieldZero) {
  const Dto::TimeNumbersDto dto;
  EXPECT_EQ(dto.time, engine::DateTime::MinValue());
  EXPECT_EQ(dto.TimeOriginal, engine::DateTime::MinValue());
  EXPECT_EQ(dto.time_raznica, engine::Duration{0});
  EXPECT_EQ(dto.value, 0.0f);
  EXPECT_EQ(Dto::IntNumberDto{}.value, 0);
  EXPECT_EQ(Dto::FloatNumberDto{}.value, 0.0f);
}

TEST_F(PresentersTest, TimePresenterShowsTwoDigitHoursMinutesAndSeconds) {
  struct Case {
    engine::DateTime left;
    const char* shown;
  };
  const Case cases[] = {
      {engine::DateTime::MinValue(), "00 : 00 : 00"},
      {DayOne(0, 5, 7), "00 : 05 : 07"},
      {DayOne(23, 59, 59), "23 : 59 : 59"},
      {DayOne(10, 0, 30), "10 : 00 : 30"},
  };
  for (const Case& c : cases) {
    // The full duration is the same in each case because the clock text follows from the time left
    // alone.
    time->Draw_time(Numbers(c.left, DayOne(23, 59, 59)));
    EXPECT_EQ(text->text, c.shown);
  }
}

TEST_F(PresentersTest, TimePresenterShowsOnlyTheTimeOfDayOfADayOrMore) {
  // The second of January at 03:04:05 stands for one day and about three hours; the day is dropped
  // and no 27 appears.
  time->Draw_time(Numbers(engine::DateTime::FromCivil(1, 1, 2, 3, 4, 5), engine::DateTime::MinValue()));
  EXPECT_EQ(text->text, "03 : 04 : 05");
}

TEST_F(PresentersTest, ImagePresenterFillsWithTheShareOfTimeLeft) {
  struct Case {
    engine::DateTime left;
    engine::DateTime full;
    float fill;
  };
  const Case cases[] = {
      {DayOne(0, 1, 30), DayOne(0, 3, 0), 0.5f},
      {DayOne(0, 3, 0), DayOne(0, 3, 0), 1.0f},
      {engine::DateTime::MinValue(), DayOne(0, 3, 0), 0.0f},
      {DayOne(1, 0, 0), DayOne(4, 0, 0), 0.25f},
  };
  for (const Case& c : cases) {
    fill->Draw(Numbers(c.left, c.full));
    EXPECT_FLOAT_EQ(image->fillAmount, c.fill);
  }
}

TEST_F(PresentersTest, ImagePresenterWithNoFullDurationShowsAnEmptyFill) {
  // A full duration of zero would be a division by zero, so the fill must come out as exactly 0.
  fill->Draw(Numbers(DayOne(0, 1, 0), engine::DateTime::MinValue()));
  EXPECT_EQ(image->fillAmount, 0.0f);
}

TEST_F(PresentersTest, TextPresenterDrawsWholeNumbersWithoutSuffixes) {
  // Both suffixes are set on purpose: the whole-number overload must leave them out, unlike the
  // real-number one.
  number->suffix_start = "x";
  number->suffix_end = " s";
  number->Draw(Dto::IntNumberDto{42});
  EXPECT_EQ(text->text, "42");
  number->Draw(Dto::IntNumberDto{-7});
  EXPECT_EQ(text->text, "-7");
}

TEST_F(PresentersTest, TextPresenterPutsItsSuffixesAroundARealNumber) {
  // 1.5 and 2.25 are exact in binary, so the expected texts need no allowance for rounding digits.
  number->Draw(Dto::FloatNumberDto{1.5f});
  EXPECT_EQ(text->text, "1.5");
  number->suffix_start = "+";
  number->suffix_end = " s";
  number->Draw(Dto::FloatNumberDto{2.25f});
  EXPECT_EQ(text->text, "+2.25 s");
}

}  // namespace
