// The full-screen effects of a frame: the transition's fade closing, closed and opening, and the
// strongest of the glitches that are on.
#include "scenes/present/EffectPresenter.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/fx/AnalogGlitch.h"
#include "engine/fx/DigitalGlitch.h"
#include "scenes/TransitionBuilder.h"
#include "tests/scenes/present/WidgetScene.h"

namespace {

// Builds a transition and some glitch components in a small scene and reads the effects of the
// frames presented from it. The transition is driven by its animator's triggers and by simulated
// time, the glitches by their fields and by switching them off. Every reading presents again, so
// it shows the state at that moment and has to come after the change or the advance it is about.
class EffectPresenterTest : public present_test::WidgetScene {
 protected:
  float Fade() { return Present().effects.fade; }
};

TEST_F(EffectPresenterTest, ATransitionFadesToBlackStaysBlackWhileTheNextSceneLoadsAndFadesBack) {
  engine::GameObject& canvas = Rect("Canvas", {0, 0}, {0, 0});
  auto& animator = *TransitionBuilder::Build(canvas, 100).GetComponent<engine::Animator>();
  EXPECT_FLOAT_EQ(Fade(), 0.0f);
  animator.SetTrigger("sceneClosing");
  world.AdvanceSeconds(0.25);
  // The fade takes a second in each direction. A quarter of a second into closing gives 0.25, and
  // three quarters into opening leaves the same 0.25.
  EXPECT_NEAR(Fade(), 0.25f, 0.02f);
  world.AdvanceSeconds(1.0);
  // 1.25 s have passed, more than the closing takes, and black holds until the opening is
  // triggered.
  EXPECT_FLOAT_EQ(Fade(), 1.0f);
  animator.SetTrigger("sceneOpening");
  world.AdvanceSeconds(0.75);
  EXPECT_NEAR(Fade(), 0.25f, 0.02f);
  world.AdvanceSeconds(0.5);
  EXPECT_FLOAT_EQ(Fade(), 0.0f);
}

TEST_F(EffectPresenterTest, TheStrongestGlitchThatIsOnIsTheFrames) {
  engine::GameObject& effects = scene->CreateObject("Effects");
  auto& weak = effects.AddComponent<engine::DigitalGlitch>();
  weak.intensity = 0.3f;
  auto& strong = scene->CreateObject("More").AddComponent<engine::DigitalGlitch>();
  strong.intensity = 0.6f;
  auto& analog = effects.AddComponent<engine::AnalogGlitch>();
  analog.scanLineJitter = 0.05f;
  analog.colorDrift = 0.4f;
  present::Effects e = Present().effects;
  // The larger of 0.3 and 0.6 counts, not their sum, although they sit on different objects.
  EXPECT_FLOAT_EQ(e.digital, 0.6f);
  EXPECT_FLOAT_EQ(e.scanLineJitter, 0.05f);
  EXPECT_FLOAT_EQ(e.colorDrift, 0.4f);
  strong.SetEnabled(false);
  // The second way of being off: the weak glitch and the analog one stay enabled themselves but go
  // with their object, so 0.3 must not take over.
  effects.SetActive(false);
  e = Present().effects;
  EXPECT_FLOAT_EQ(e.digital, 0.0f);
  EXPECT_FLOAT_EQ(e.colorDrift, 0.0f);
}

}  // namespace
