// The office's tap boxes in the frame: the devices a new player would not think to tap are shown as
// tappable while the office is in play, and no other box ever is. The office's props: each once, where
// the scene built it and where it stands now, acting and glowing as the night has it.
#include "scenes/present/OfficePresenter.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/BoxCollider.h"
#include "tests/scenes/present/NightFixture.h"

namespace {

using present::Frame;
using present_test::StillNightScene;
using Names = std::set<std::string>;

struct Moment {
  const char* name;
  std::function<void(StillNightScene&)> setUp;
  Names boxes;   // the tap boxes in the frame, by their objects' names
  Names hinted;  // those of them shown as tappable
};

void PrintTo(const Moment& m, std::ostream* os) {
  *os << m.name;
}

Names Boxes(const Frame& frame, bool hintedOnly) {
  Names out;
  for (const present::TapBox& box : frame.taps)
    if (const engine::GameObject* object = box.target.Get(); object && (box.hinted || !hintedOnly))
      out.insert(object->name);
  return out;
}

const Names kDevices{"Dog", "Lamp"};
const Names kAll{"Dog", "Generator", "Lamp"};

const Moment kMoments[] = {
    {"TheDarkOffice", [](StillNightScene&) {}, kAll, kDevices},
    {"TheLampLit", [](StillNightScene& s) { ASSERT_TRUE(s.night.actions.Lamp()); }, kAll, kDevices},
    {"TheDogBarking", [](StillNightScene& s) { ASSERT_TRUE(s.night.actions.Dog()); }, kAll, kDevices},
    {"TheRandomEventAnnounced", [](StillNightScene& s) { s.Object("GodPanel").SetActive(true); }, kAll,
     kDevices},
    {"AtTheMonitor", [](StillNightScene& s) { s.AtMonitor(); }, {}, {}},
    {"ThePauseScreen", [](StillNightScene& s) { ASSERT_TRUE(s.night.actions.Pause()); }, kAll, {}},
    {"AKillScreenAfterItsLunge",
     [](StillNightScene& s) {
       s.Object("KillQuorrin").SetActive(true);
       s.night.Advance(present_test::kPastTheLunge);
     },
     kAll,
     {}},
    {"TheScream", [](StillNightScene& s) { s.Object("Scrimak").SetActive(true); }, kAll, {}},
};

class OfficeTaps : public testing::TestWithParam<Moment> {};

TEST_P(OfficeTaps, OnlyTheLampAndTheDogAreHintedAndOnlyWhileTheOfficeIsInPlay) {
  const Moment& m = GetParam();
  StillNightScene scene;
  // A tappable thing that is no hinted device: its box is in the frame, never hinted.
  scene.Object("Generator").AddComponent<engine::BoxCollider>();
  m.setUp(scene);
  scene.night.Advance(0.05);
  const Frame& frame = scene.Present();
  EXPECT_EQ(Boxes(frame, false), m.boxes);
  EXPECT_EQ(Boxes(frame, true), m.hinted);
}

INSTANTIATE_TEST_SUITE_P(Night, OfficeTaps, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return info.param.name; });

const present::Prop* Find(const Frame& frame, present::OfficeProp kind) {
  const auto at = std::find_if(frame.props.begin(), frame.props.end(),
                               [kind](const present::Prop& p) { return p.kind == kind; });
  return at == frame.props.end() ? nullptr : &*at;
}

TEST(OfficeProps, EachPropIsInTheFrameOnceFromTheArmchairAndAtTheMonitor) {
  StillNightScene scene;
  for (const bool atMonitor : {false, true}) {
    if (atMonitor) scene.AtMonitor();
    scene.night.Advance(0.05);
    const Frame& frame = scene.Present();
    for (int k = 0; k < present::kOfficeProps; ++k) {
      const auto kind = static_cast<present::OfficeProp>(k);
      EXPECT_EQ(std::count_if(frame.props.begin(), frame.props.end(),
                              [kind](const present::Prop& p) { return p.kind == kind; }),
                1)
          << "prop " << k << (atMonitor ? " at the monitor" : " from the armchair");
    }
  }
}

TEST(OfficeProps, AMovedPropKeepsTheRestItWasBuiltAt) {
  StillNightScene scene;
  scene.night.Advance(0.05);
  const present::Prop built = *Find(scene.Present(), present::OfficeProp::LeftDoor);
  EXPECT_EQ(built.placement, built.rest);
  // Fat Brutan pushes the door open; the generator's rotor has turned meanwhile.
  scene.Object("LeftDoor").transform().SetLocalEulerAngles({-90, 0, -38});
  scene.night.Advance(0.5);
  const Frame& frame = scene.Present();
  const present::Prop& door = *Find(frame, present::OfficeProp::LeftDoor);
  EXPECT_EQ(door.rest, built.rest);
  EXPECT_NE(door.placement.rotation, door.rest.rotation);
  EXPECT_EQ(door.placement.position, door.rest.position);  // it turns on its hinge
  const present::Prop& rotor = *Find(frame, present::OfficeProp::GeneratorRotor);
  EXPECT_NE(rotor.placement.rotation, rotor.rest.rotation);
}

TEST(OfficeProps, TheDogBarksWhileItsBarkSoundsAndFacesTheWayItsHeadDoes) {
  StillNightScene scene;
  scene.night.Advance(0.05);
  const present::Prop lying = *Find(scene.Present(), present::OfficeProp::Dog);
  EXPECT_EQ(lying.action, present::PropAction::Idle);
  // The model's +Z runs from the body to the head of the boxes that stand for it.
  const engine::Vec3 head = scene.Object("DogHead").transform().position() -
                            scene.Object("DogBody").transform().position();
  const engine::Vec3 facing = lying.placement.rotation * engine::Vec3{0, 0, 1};
  EXPECT_GT(engine::Vec3::Dot(facing, engine::Vec3{head.x, 0, head.z}.Normalized()), 0.95f);

  // Presented frame by frame, as a frontend does: the frames count the bark from the first that hears it.
  ASSERT_TRUE(scene.night.actions.Dog());
  for (int i = 0; i < 60; ++i) {
    scene.night.Advance(1.0 / 60);
    scene.Present();
  }
  const present::Prop barking = *Find(scene.frame, present::OfficeProp::Dog);
  EXPECT_EQ(barking.action, present::PropAction::Bark);
  EXPECT_NEAR(barking.actionSeconds, 1.0f, 0.05f);
  scene.night.Advance(2.5);
  EXPECT_EQ(Find(scene.Present(), present::OfficeProp::Dog)->action, present::PropAction::Idle);
}

TEST(OfficeProps, TheGeneratorsIndicatorGlowsInTheColourOfItsState) {
  StillNightScene scene;
  scene.night.Advance(0.05);
  const engine::Color on = Find(scene.Present(), present::OfficeProp::GeneratorIndicator)->emission;
  ASSERT_TRUE(scene.night.actions.Generator());
  scene.night.Advance(0.05);
  const engine::Color off = Find(scene.Present(), present::OfficeProp::GeneratorIndicator)->emission;
  EXPECT_GT(on.a, 0.0f);
  EXPECT_NE(on, off);
}

}  // namespace
