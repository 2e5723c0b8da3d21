// The office's tap boxes in the frame: the devices a new player would not think to tap are shown as
// tappable while the office is in play, and no other box ever is.
#include "scenes/present/OfficePresenter.h"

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
       s.night.Advance(1.0);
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

}  // namespace
