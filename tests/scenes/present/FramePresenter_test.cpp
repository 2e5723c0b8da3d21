// The frame of given night moments, without any drawing: what the office, the figures and the monitor
// say; the menu and its screens; and no figure out of sight ever in a frame.
#include "scenes/present/FramePresenter.h"

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/render/MeshShape.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"
#include "game/night/MonitorTurn.h"
#include "tests/scenes/GameWorld.h"
#include "tests/scenes/present/NightFixture.h"

namespace {

using present::EnemyKind;
using present::Frame;
using present::LightKind;
using present::MonitorState;
using present::Screen;
using present::ShapeRole;
using present_test::Placed;
using present_test::StillNightScene;

// Puts a night, the menu, the cut scene or the extras into a known state, has a FramePresenter
// fill a Frame, and checks the frame's data without drawing it. Still moments come from a table of
// set-ups with the expected monitor, figures and lamp. A long played night then checks the sight
// rules frame by frame and compares the full frame with the shorter glance. The last tests read
// the monitor's words in two languages.
bool HasLight(const Frame& frame, LightKind kind) {
  return std::any_of(frame.lights.begin(), frame.lights.end(), [&](const auto& l) { return l.kind == kind; });
}
bool HasShape(const Frame& frame, ShapeRole role) {
  return std::any_of(frame.shapes.begin(), frame.shapes.end(), [&](const auto& s) { return s.role == role; });
}

// One row of the table: `setUp` brings a fresh night into the state, and the other fields are what
// the frame must then say. The rows are filled by position, so a new field has to be added to the
// helpers below and to the rows written out in full.
struct Moment {
  const char* name;
  std::function<void(StillNightScene&)> setUp;
  bool view;  // the office is drawn from the player's eye
  MonitorState monitor;
  // The camera number the frame reports, or 0 for none. It is not simply the last camera chosen:
  // the lag and the knocked-out cameras report 0 after camera 3 was picked, while a muted feed
  // keeps its number.
  int feed;
  bool powered;
  // Pairs of a kind and a place, where place 0 is the office and any other number is the camera.
  Placed figures;  // everyone in the frame, sorted
  bool lampLit;
};

// Names the row in a failure message; the struct holds a std::function, which has no readable
// form.
void PrintTo(const Moment& m, std::ostream* os) {
  *os << m.name;
}

class NightMoments : public testing::TestWithParam<Moment> {};

TEST_P(NightMoments, TheFrameSaysWhatThePlayerMeets) {
  const Moment& m = GetParam();
  StillNightScene scene;
  m.setUp(scene);
  scene.night.Advance(0.05);
  const Frame& frame = scene.Present();
  EXPECT_EQ(frame.view.present, m.view);
  EXPECT_EQ(frame.monitor.state, m.monitor);
  EXPECT_EQ(frame.monitor.feed, m.feed);
  EXPECT_EQ(frame.monitor.powered, m.powered);
  EXPECT_EQ(frame.monitor.cameras, 6);
  EXPECT_EQ(StillNightScene::Figures(frame), m.figures);
  EXPECT_EQ(HasLight(frame, LightKind::Lamp), m.lampLit);
  // The shade is in the frame only while the lamp is lit, so the shape and the light must come and
  // go together.
  EXPECT_EQ(HasShape(frame, ShapeRole::LampShade), m.lampLit);
  // What is always there in a night: the room, the monitor and its glow, the doors, the generator.
  EXPECT_TRUE(HasShape(frame, ShapeRole::MonitorScreen));
  EXPECT_TRUE(HasShape(frame, ShapeRole::Door));
  EXPECT_TRUE(HasShape(frame, ShapeRole::Generator));
  EXPECT_TRUE(HasLight(frame, LightKind::MonitorGlow));
  EXPECT_TRUE(HasLight(frame, LightKind::GeneratorIndicator));
  // Asks for the label even when the state is NoSignal: the muted feed of camera 2 must still read
  // "CAM 2".
  if (m.feed > 0) {
    EXPECT_EQ(frame.Text(frame.monitor.label), "CAM " + std::to_string(m.feed));
  }
}

// For rows that look at the night just as it starts.
void Nothing(StillNightScene&) {}

// The plain picture on each wall, where Picture Brutan may show up instead.
const Placed kOfficeWall{{EnemyKind::Picture, 0}};

Moment Visitor(const char* name, EnemyKind who) {
  Placed figures{{EnemyKind::Picture, 0}, {who, 0}};
  // Figures are compared as sorted lists, and whether the visitor's kind sorts before or after
  // Picture depends on the visitor.
  std::sort(figures.begin(), figures.end());
  return {
      name, [who](StillNightScene& s) { s.ShowInOffice(who); }, true, MonitorState::Idle, 0, true, figures,
      false};
}

// From the monitor the office is out of sight: the visitor is there, but not in the frame.
Moment VisitorUnseen(const char* name, EnemyKind who) {
  // The expected figures are empty, without even the pictures on the office wall, yet the view
  // stays present.
  return {name,
          [who](StillNightScene& s) {
            s.ShowInOffice(who);
            s.AtMonitor();
          },
          true,
          MonitorState::Idle,
          0,
          true,
          {},
          false};
}

Moment OnCamera(const char* name, EnemyKind who, int camera) {
  // The camera's own wall picture is expected beside the visitor. For PictureBrutan on camera 6
  // that means both Picture and PictureBrutan at place 6.
  Placed figures{{EnemyKind::Picture, camera}, {who, camera}};
  std::sort(figures.begin(), figures.end());
  return {name,
          [who, camera](StillNightScene& s) {
            // Objects are named by kind and place, so Varnok on camera 1 is "Varnok@1". Switching
            // the object on stands in for the enemy's own arrival.
            s.Object(std::string(present::NameOf(who)) + "@" + std::to_string(camera)).SetActive(true);
            s.AtMonitor();
            // A failed ASSERT leaves only this lambda. The test body goes on and checks the frame
            // anyway, so more failures may follow the first.
            ASSERT_TRUE(s.night.actions.Camera(camera));
          },
          true,
          MonitorState::Feed,
          camera,
          true,
          figures,
          false};
}

// Standing at camera 3 while the player watches camera 4: not in the frame.
Moment OnAnotherCamera(const char* name, EnemyKind who) {
  // Only the picture of camera 4 is expected; the visitor's place, 3, must not appear at all.
  return {name,
          [who](StillNightScene& s) {
            s.Object(std::string(present::NameOf(who)) + "@3").SetActive(true);
            s.AtMonitor();
            ASSERT_TRUE(s.night.actions.Camera(4));
          },
          true,
          MonitorState::Feed,
          4,
          true,
          {{EnemyKind::Picture, 4}},
          false};
}

// Must stay below kOfficeWall: the rows copy it while they are initialized, and objects in one
// source file are initialized in order of definition.
const Moment kMoments[] = {
    {"TheDarkOffice", Nothing, true, MonitorState::Idle, 0, true, kOfficeWall, false},
    {"TheLampLit", [](StillNightScene& s) { ASSERT_TRUE(s.night.actions.Lamp()); }, true, MonitorState::Idle,
     0, true, kOfficeWall, true},
    {"TheLampSwitchedOffAgain",
     [](StillNightScene& s) {
       // The same action switches the lamp on and off, so two presses end in the dark with no lamp
       // light and no shade.
       ASSERT_TRUE(s.night.actions.Lamp());
       ASSERT_TRUE(s.night.actions.Lamp());
     },
     true, MonitorState::Idle, 0, true, kOfficeWall, false},
    Visitor("DominikBehindTheDesk", EnemyKind::Dominik),
    Visitor("JohnInFromTheRightDoor", EnemyKind::John),
    Visitor("FatBrutanInTheLeftDoorway", EnemyKind::FatBrutan),
    Visitor("ThinBrutanInTheDarkCorner", EnemyKind::ThinBrutan),
    Visitor("ImportantBrutanAtTheBack", EnemyKind::ImportantBrutan),
    Visitor("QuorrinBesideTheArmchair", EnemyKind::Quorrin),
    VisitorUnseen("DominikUnseenFromTheMonitor", EnemyKind::Dominik),
    VisitorUnseen("QuorrinUnseenFromTheMonitor", EnemyKind::Quorrin),
    {"DominikStillUnderTheFloor", [](StillNightScene& s) { s.Object("Dominik@0").SetActive(true); }, true,
     MonitorState::Idle, 0, true, kOfficeWall, false},
    {"JohnNotYetGrown", [](StillNightScene& s) { s.Object("John@0").SetActive(true); }, true,
     MonitorState::Idle, 0, true, kOfficeWall, false},
    OnCamera("VarnokOnCameraOne", EnemyKind::Varnok, 1),
    OnCamera("DominikOnCameraTwo", EnemyKind::Dominik, 2),
    OnCamera("JohnOnCameraFive", EnemyKind::John, 5),
    OnCamera("FatBrutanOnCameraThree", EnemyKind::FatBrutan, 3),
    OnCamera("PictureBrutanOnCameraSix", EnemyKind::PictureBrutan, 6),
    OnCamera("ScaryBrutanOnCameraFour", EnemyKind::ScaryBrutan, 4),
    OnAnotherCamera("VarnokOnAnotherCamera", EnemyKind::Varnok),
    OnAnotherCamera("FatBrutanOnAnotherCamera", EnemyKind::FatBrutan),
    {"TheMonitorIdle",
     [](StillNightScene& s) { s.AtMonitor(); },
     true,
     MonitorState::Idle,
     0,
     true,
     {},
     false},
    {"AMutedFeedShowsLostSignal",
     [](StillNightScene& s) {
       // The camera stays chosen and only its image is disabled: the feed is still 2, but the
       // state is NoSignal and the figures in front of that camera are left out.
       s.AtMonitor();
       ASSERT_TRUE(s.night.actions.Camera(2));
       s.Object("Feed2").GetComponent<engine::Image>()->SetEnabled(false);
     },
     true,
     MonitorState::NoSignal,
     2,
     true,
     {},
     false},
    {"TheLagBlanksThePicture",
     [](StillNightScene& s) {
       // Hiding the screen's background is what the presenter reads as lag. The chosen camera 3 is
       // then reported as 0.
       s.AtMonitor();
       ASSERT_TRUE(s.night.actions.Camera(3));
       s.Object("ScreenBackGround").SetActive(false);
     },
     true,
     MonitorState::Lag,
     0,
     true,
     {},
     false},
    {"TheCamerasKnockedOut",
     [](StillNightScene& s) {
       // Hides the whole "Cameras" object rather than the picture, which gives a state of its own,
       // CamerasDown, with power still on.
       s.AtMonitor();
       ASSERT_TRUE(s.night.actions.Camera(3));
       s.Object("Cameras").SetActive(false);
     },
     true,
     MonitorState::CamerasDown,
     0,
     true,
     {},
     false},
    {"NoPowerWithTheGeneratorOff",
     [](StillNightScene& s) {
       // Gives NoSignal like the muted feed, but with feed 0 and `powered` false. The generator is
       // switched before turning to the monitor.
       ASSERT_TRUE(s.night.actions.Generator());
       s.AtMonitor();
       EXPECT_FALSE(s.night.actions.Camera(1)) << "the camera buttons need power";
     },
     true,
     MonitorState::NoSignal,
     0,
     false,
     {},
     false},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Night, NightMoments, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& info) { return info.param.name; });

TEST(FramePresenter, FindsWhatAFrameNeedsOncePerSceneAndAgainOnlyWhenObjectsComeOrGo) {
  StillNightScene scene;
  scene.Present();
  const std::size_t shapes = scene.frame.shapes.size();
  engine::Scene& night = *scene.night.world.scenes().Active();
  const std::uint64_t revision = night.Revision();
  // Half a second of play at 60 frames a second. If playing alone moved the revision, the
  // presenter would have to search the scene again during normal play.
  for (int i = 0; i < 30; ++i) {
    scene.night.Advance(1.0 / 60);
    scene.Present();
  }
  EXPECT_EQ(night.Revision(), revision) << "a night makes no objects as it plays";
  // A box made now is in the next frame, because the scene's revision moved.
  engine::GameObject& box = night.CreateObject("NewBox");
  box.AddComponent<engine::MeshShape>();
  EXPECT_NE(night.Revision(), revision);
  EXPECT_EQ(scene.Present().shapes.size(), shapes + 1);
  // No time passes before the next Present, so a destroyed object must leave the frame at once.
  engine::Destroy(box);
  EXPECT_EQ(scene.Present().shapes.size(), shapes);
}

TEST(FramePresenter, AKillScreenSaysWhoseItIsAndShakesTheDeviceOnce) {
  StillNightScene scene;
  EXPECT_EQ(scene.Present().killer, EnemyKind::None);
  // Switches the kill screen on directly, with no kill behind it, so the killer's name must come
  // from the screen itself.
  scene.Object("KillQuorrin").SetActive(true);
  const Frame& first = scene.Present();
  EXPECT_TRUE(first.Shows(Screen::Kill));
  EXPECT_EQ(first.killer, EnemyKind::Quorrin);
  EXPECT_GT(first.rumble.strength, 0.0f);
  // The kill screen is still up in this second frame, yet the rumble is back to zero: it belongs
  // to the first frame that shows the screen and would otherwise restart with each one.
  EXPECT_EQ(scene.Present().rumble.strength, 0.0f) << "the rumble starts once";
}

TEST(FramePresenter, TheMenuIsWidgetsAndEffectsWithNoOfficeAndNoMonitor) {
  GameWorld game(GameWorld::FreshDataDir());
  game.Advance(0.5);
  present::FramePresenter presenter(game.world);
  Frame frame;
  presenter.Present(frame);
  EXPECT_FALSE(frame.view.present);
  EXPECT_EQ(frame.monitor.state, MonitorState::None);
  EXPECT_TRUE(frame.figures.empty());
  EXPECT_TRUE(frame.Shows(Screen::Menu));
  EXPECT_FALSE(frame.Shows(Screen::Settings));
  // Compares the exact text of buttons only, so a plain label reading "Play" would not count.
  const auto labelled = [&](std::string_view text) {
    return std::any_of(frame.widgets.begin(), frame.widgets.end(), [&](const present::Widget& w) {
      return w.kind == present::WidgetKind::Button && frame.Text(w.text) == text;
    });
  };
  EXPECT_TRUE(labelled("Play"));
  EXPECT_TRUE(labelled("Start over"));
  // The menu's resting glitch, and its portrait: a framed picture.
  EXPECT_GT(frame.effects.scanLineJitter, 0.0f);
  EXPECT_TRUE(std::any_of(frame.widgets.begin(), frame.widgets.end(), [](const present::Widget& w) {
    return w.hasImage && w.art.kind == present::ArtKind::Portrait;
  }));
  ASSERT_TRUE(game.actions.Settings());
  game.Advance(0.1);
  // Fills the same Frame a second time, so what the menu alone left in it must be replaced, not
  // added to.
  presenter.Present(frame);
  EXPECT_TRUE(frame.Shows(Screen::Settings));
}

TEST(FramePresenter, TheCutSceneAndTheExtrasAreScreensOfTheirOwn) {
  GameWorld game(GameWorld::FreshDataDir());
  game.Advance(0.5);
  present::FramePresenter presenter(game.world);
  Frame frame;
  ASSERT_TRUE(game.actions.Play());
  // Waits for the cut scene to show, for up to 5 seconds, rather than counting on a fixed delay
  // after Play.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Look().Shows(present::Screen::CutScene); }, 5));
  presenter.Present(frame);
  EXPECT_TRUE(frame.Shows(Screen::CutScene));

  // Starts straight in the scene named "Test", which the frame reports as the Extras screen.
  GameWorld extras(GameWorld::FreshDataDir(), 1, nullptr, "Test");
  present::FramePresenter gallery(extras.world);
  gallery.Present(frame);
  EXPECT_TRUE(frame.Shows(Screen::Extras));
  EXPECT_TRUE(std::any_of(frame.widgets.begin(), frame.widgets.end(), [](const present::Widget& w) {
    return w.art.kind == present::ArtKind::Portrait && w.art.enemy == EnemyKind::Varnok;
  })) << "the first page is Varnok's";
}

// What a glance (a bot's look) reads is what the whole frame says.
void ExpectTheGlanceAgrees(const Frame& whole, const Frame& glance) {
  EXPECT_EQ(glance.screens, whole.screens);
  EXPECT_EQ(glance.killer, whole.killer);
  EXPECT_EQ(glance.page, whole.page);
  // Compared as words, because a text reference has meaning only within the frame that holds it.
  EXPECT_EQ(glance.Text(glance.clock), whole.Text(whole.clock));
  EXPECT_EQ(glance.monitor.state, whole.monitor.state);
  EXPECT_EQ(glance.monitor.feed, whole.monitor.feed);
  EXPECT_EQ(glance.monitor.cameras, whole.monitor.cameras);
  EXPECT_EQ(glance.monitor.powered, whole.monitor.powered);
  EXPECT_EQ(glance.figures, whole.figures);
  // The sizes must match before the loop indexes both lists. A failure here leaves only this
  // helper, so the played night checks for failures itself after each frame.
  ASSERT_EQ(glance.lights.size(), whole.lights.size());
  for (std::size_t i = 0; i < whole.lights.size(); ++i)
    EXPECT_EQ(glance.lights[i].kind, whole.lights[i].kind);
  ASSERT_EQ(glance.cues.size(), whole.cues.size());
  for (std::size_t i = 0; i < whole.cues.size(); ++i) {
    EXPECT_EQ(glance.cues[i].event, whole.cues[i].event);
    EXPECT_EQ(glance.cues[i].source, whole.cues[i].source);
    EXPECT_EQ(glance.cues[i].kind, whole.cues[i].kind);
    EXPECT_EQ(glance.cues[i].volume, whole.cues[i].volume);
  }
  EXPECT_TRUE(glance.shapes.empty() && glance.taps.empty() && glance.captions.empty())
      << "a glance leaves out what no look reads";
  // A glance may still hold widgets, but none with a picture or words.
  EXPECT_TRUE(std::none_of(glance.widgets.begin(), glance.widgets.end(), [](const present::Widget& w) {
    return w.hasImage || !w.text.empty();
  })) << "no widget but a lunge's cover";
}

TEST(FramePresenter, NoFigureOutOfSightIsEverInTheFrameThroughAPlayedNightAndAGlanceSeesTheSame) {
  // A fixed seed, so a failing night can be played again the same way.
  NightWorld night(11);
  night.Load("Night5");
  present::FramePresenter presenter(night.world);
  // A second presenter, since one remembers things between frames, such as a rumble already given.
  // Sharing one would let the full frame change what the glance reports.
  present::FramePresenter glancer(night.world);
  Frame frame, glance;
  // The player's choices are drawn from the night's own generator, so one more or one fewer draw
  // here can change how the rest of the night plays out.
  engine::Random& dice = night.world.random();
  int seenInOffice = 0, seenOnFeeds = 0;
  for (int second = 0; second < 240; ++second) {
    // A restless player: a turn, a camera, the lamp or nothing, once a second.
    switch (dice.Range(0, 6)) {
      case 0:
        // Turns whichever way is possible: Armchair is tried only when Monitor is refused.
        night.actions.Monitor() || night.actions.Armchair();
        break;
      case 1:
      case 2:
        // The result is ignored here and for the lamp. A press that cannot be made now is just a
        // second in which the player does nothing.
        night.actions.Camera(dice.Range(1, 7));
        break;
      case 3:
        night.actions.Lamp();
        break;
      default:
        break;
    }
    // Sixty frames for each of 240 seconds, 14,400 in all, so a figure that slips into view for a
    // single frame is caught.
    for (int f = 0; f < 60; ++f) {
      night.world.AdvanceSeconds(1.0 / 60);
      presenter.Present(frame);
      glancer.Present(glance, present::Detail::Glance);
      ExpectTheGlanceAgrees(frame, glance);
      // A killer's lunge from the office turns the view to it, wherever the player faced.
      const bool lunge = std::any_of(
          frame.figures.begin(), frame.figures.end(),
          [](const present::Figure& f) { return f.pose == present::Pose::Lunge && f.place == 0; });
      // Without the exception for a lunge, a killer leaping at a player who sits at the monitor
      // would count as an office figure out of sight.
      const bool atMonitor = MonitorTurn::MonitorActive() && !lunge;
      for (const present::Figure& figure : frame.figures) {
        // Together with the next line this keeps out figures that are switched on but not yet to
        // be seen, such as John before he has grown or Dominik under the floor.
        EXPECT_GT(figure.placement.scale.x, 0.001f);
        EXPECT_GT(figure.placement.position.y, -1.5f);
        if (figure.place == 0) {
          EXPECT_FALSE(atMonitor) << "the office is out of sight from the monitor";
          ++seenInOffice;
        } else {
          // A camera's figures need a working picture. With lag, no signal or the cameras down
          // there may be none.
          EXPECT_EQ(frame.monitor.state, MonitorState::Feed);
          EXPECT_EQ(figure.place, frame.monitor.feed) << "only the place the monitor shows";
          ++seenOnFeeds;
        }
      }
      // Stops at the first bad frame, including one reported by the helper, instead of repeating
      // the failure for thousands of frames.
      if (testing::Test::HasFailure()) return;
    }
  }
  // The checks above run only for figures in a frame, so a night that showed none would pass
  // unnoticed. The wall pictures count as figures too.
  EXPECT_GT(seenInOffice, 0);
  EXPECT_GT(seenOnFeeds, 0);
}

}  // namespace

namespace {

// The monitor's words, as the frame gives them to the renderer.
struct MonitorWords {
  // Copies, as the frame they are read from lives only inside WordsOf.
  std::string heading, hint, label;
};

// Uses a new presenter and frame on each call, so no words can be left over from an earlier look.
MonitorWords WordsOf(GameWorld& game) {
  present::FramePresenter presenter(game.world);
  Frame frame;
  presenter.Present(frame);
  return {std::string(frame.Text(frame.monitor.heading)), std::string(frame.Text(frame.monitor.hint)),
          std::string(frame.Text(frame.monitor.label))};
}

TEST(MonitorWords, SayWhatTheScreenShowsAndNameNoCameraWithoutOne) {
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, "Night3");
  ASSERT_TRUE(game.actions.Monitor());
  // Lets the turn to the monitor finish before its words are read.
  game.Advance(1);
  const MonitorWords idle = WordsOf(game);
  EXPECT_EQ(idle.heading, "CAMERA SYSTEM");
  EXPECT_EQ(idle.hint, "Choose a camera on the map");
  EXPECT_EQ(idle.label, "");
  ASSERT_TRUE(game.actions.Camera(3));
  EXPECT_EQ(WordsOf(game).label, "CAM 3");
  EXPECT_EQ(WordsOf(game).heading, "") << "a picture needs no words";
  // Goes back to the armchair to switch the generator off, then returns to the monitor. No camera
  // is chosen after that, so the label must be empty although camera 3 was on before.
  ASSERT_TRUE(game.actions.Armchair());
  game.Advance(1);
  ASSERT_TRUE(game.actions.Generator());
  ASSERT_TRUE(game.actions.Monitor());
  game.Advance(1);
  const MonitorWords dark = WordsOf(game);
  EXPECT_EQ(dark.heading, "NO SIGNAL");
  EXPECT_EQ(dark.hint, "The generator is off");
  EXPECT_EQ(dark.label, "") << "no camera 0";
}

TEST(MonitorWords, AreThePlayersLanguage) {
  GameWorld game(GameWorld::FreshDataDir(), 1, nullptr, "Night3", "de_AT");
  ASSERT_TRUE(game.actions.Monitor());
  game.Advance(1);
  EXPECT_EQ(WordsOf(game).heading, "KAMERASYSTEM");
  ASSERT_TRUE(game.actions.Camera(2));
  // The prefix of the label is translated as well, not just the heading: "CAM" becomes "KAM" while
  // the number stays.
  EXPECT_EQ(WordsOf(game).label, "KAM 2");
}

}  // namespace
