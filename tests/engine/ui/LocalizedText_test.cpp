// Tests of localized texts: term and parameters written into the Text on the same object.
#include "engine/ui/LocalizedText.h"

#include <gtest/gtest.h>

#include "engine/ModelTestWorld.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The tests share three English terms: one with {Hour}, one with {Index} and one without a
// parameter. They compare the sibling Text's content straight after a call, without running a
// frame.
class LocalizedTextTest : public enginetest::ModelTestWorld {
 protected:
  LocalizedTextTest() {
    world.localization().LoadJson(
        R"({"GodBrut/PlusTime": "+{Hour} hours", "GodBrut/YouKill": "Run", "Night": "Night {Index}"})", "en");
  }
};

TEST_F(LocalizedTextTest, SettingATermWritesItsTextAtOnce) {
  GameObject& panel = Make("panel");
  Text& text = panel.AddComponent<Text>();
  LocalizedText& localized = panel.AddComponent<LocalizedText>();
  localized.SetTerm("GodBrut/YouKill");
  EXPECT_EQ(text.text, "Run");
}

TEST_F(LocalizedTextTest, AParameterSetBeforeTheTermIsFilledIn) {
  GameObject& panel = Make("panel");
  Text& text = panel.AddComponent<Text>();
  LocalizedText& localized = panel.AddComponent<LocalizedText>();
  // No term is set yet, so the value has to be kept until SetTerm fills "+{Hour} hours" and gives
  // "+2 hours".
  localized.SetParameter("Hour", "2");
  localized.SetTerm("GodBrut/PlusTime");
  EXPECT_EQ(text.text, "+2 hours");
  // The new value must go into the term's own pattern: the shown "+2 hours" no longer has a
  // placeholder to fill.
  localized.SetParameter("Hour", "3");
  EXPECT_EQ(text.text, "+3 hours");
}

TEST_F(LocalizedTextTest, AParameterCanBeSetWithoutApplyingIt) {
  GameObject& label = Make("label");
  Text& text = label.AddComponent<Text>();
  LocalizedText& localized = label.AddComponent<LocalizedText>("Night");
  localized.SetParameter("Index", "1");
  // The false holds back the write, so the Text stays at "Night 1" until Apply puts the stored 4
  // into it.
  localized.SetParameter("Index", "4", false);
  EXPECT_EQ(text.text, "Night 1");
  localized.Apply();
  EXPECT_EQ(text.text, "Night 4");
}

TEST_F(LocalizedTextTest, ATermGivenByTheSceneIsAppliedWhenTheObjectStarts) {
  world.scenes().Register("Menu", [](Scene& scene) {
    GameObject& label = scene.CreateObject("label");
    label.AddComponent<Text>();
    label.AddComponent<LocalizedText>("GodBrut/YouKill");
  });
  // The scene's builder only passes the term to the constructor and calls neither SetTerm nor
  // Apply, so the text can only come from the object starting.
  world.scenes().LoadNow("Menu");
  EXPECT_EQ(scene().Find("label")->GetComponent<Text>()->text, "Run");
}

TEST_F(LocalizedTextTest, AMissingTermShowsTheTermItself) {
  GameObject& panel = Make("panel");
  Text& text = panel.AddComponent<Text>();
  panel.AddComponent<LocalizedText>().SetTerm("No/Such");
  EXPECT_EQ(text.text, "No/Such");
}

TEST_F(LocalizedTextTest, WithoutATextOnTheObjectNothingIsWritten) {
  GameObject& panel = Make("panel");
  LocalizedText& localized = panel.AddComponent<LocalizedText>();
  // The panel has no Text, so the term has nowhere to go. The call must still work and keep the
  // term, which Resolve then turns into "Run".
  localized.SetTerm("GodBrut/YouKill");
  EXPECT_EQ(localized.Resolve(), "Run");
}

}  // namespace
}  // namespace engine
