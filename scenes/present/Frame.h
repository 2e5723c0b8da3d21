// One frame as the player meets it: what is seen, heard and can be tapped, in typed records that the
// presenters fill once per frame and that renderers, audio players, tap pickers and bots only read.
//
// Coordinates: the office is in metres, Y up, a view looking along its local +Z (left-handed, as the
// scenes are built); the screen is the 1280 x 720 logical canvas, (0, 0) top left. Nothing here points
// into the scene except the tap targets' handles, which may outlive what they name and say so.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "scenes/present/Art.h"
#include "scenes/present/CueKind.h"
#include "scenes/present/EnemyKind.h"

namespace present {

inline constexpr float kCanvasWidth = 1280.0f;
inline constexpr float kCanvasHeight = 720.0f;
// The smallest a control is on every screen, both ways: about 9 mm under a finger on a 6-inch phone
// held in landscape (720 lines). Controls keep a gap of at least kControlGap between them.
inline constexpr float kTouchTarget = 96.0f;
inline constexpr float kControlGap = 12.0f;
// A slider's knob: a square this wide at most (and no taller than the slider), centred on the value, so
// at either end half of it stands past the track; a press there still takes the slider.
inline constexpr float kSliderKnob = 44.0f;
// The gallery's figure turns once in this long, slowly enough to take in each side of it.
inline constexpr double kGalleryTurnSeconds = 12.0;

// A rectangle of the canvas.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  constexpr bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// A text of this frame: a slice of the frame's text store, so building a frame allocates nothing once
// the store has grown to the busiest frame's size.
struct TextRef {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;

  constexpr bool empty() const { return size == 0; }
  constexpr bool operator==(const TextRef&) const = default;
};

// The player's eye on the office. Absent in scenes without an office (the menu).
struct View {
  bool present = false;
  engine::Vec3 eye{};
  engine::Quaternion rotation{};
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.05f;
  float farClip = 40.0f;
  engine::Color background{0.01f, 0.01f, 0.02f, 1};
  engine::Color ambient{0.08f, 0.08f, 0.11f, 1};
  engine::Color fogColor{0.01f, 0.01f, 0.02f, 1};
  float fogStart = 2.0f;
  float fogEnd = 12.0f;

  constexpr bool operator==(const View&) const = default;
};

// A placed shape: where it stands in the world.
struct Placement {
  engine::Vec3 position{};
  engine::Quaternion rotation{};
  engine::Vec3 scale{1, 1, 1};

  constexpr bool operator==(const Placement&) const = default;
};

enum class ShapeKind : std::uint8_t { Box, Quad };

// What a shape of the office is, where the renderer treats it apart from the rest.
enum class ShapeRole : std::uint8_t {
  Plain,
  MonitorScreen,  // shows the monitor's picture (`Frame::monitor`)
  Door,           // an office door (it swings open and shut)
  LampShade,      // glows while the lamp is lit
  Generator,      // the generator's body; its indicator is a light of its own
};

// A box (`size` around `center`) or a quad (in the local XY plane, seen from both sides), placed.
struct Shape {
  ShapeKind kind = ShapeKind::Box;
  ShapeRole role = ShapeRole::Plain;
  engine::Vec3 size{1, 1, 1};
  engine::Vec3 center{};
  Placement placement;
  engine::Color color{0.5f, 0.5f, 0.5f, 1};
  engine::Color emission{0, 0, 0, 0};  // added light of its own (screens, the generator's indicator)
  bool unlit = false;                  // keeps its colour in the dark and the fog

  constexpr bool operator==(const Shape&) const = default;
};

// A part of the office that moves or is lit in real time, for a renderer that draws it from a model: one
// of the office's own parts (a door, the generator's, the lamp's and the monitor's parts, the phone, the
// shop), or the dog, which has a model of its own.
enum class OfficeProp : std::uint8_t {
  LeftDoor,
  RightDoor,
  GeneratorBody,
  GeneratorRotor,
  GeneratorIndicator,
  Lamp,  // its base and stem
  LampShade,
  LampBulb,
  MonitorCase,
  MonitorScreen,  // shows the monitor's picture (`Frame::monitor`)
  Phone,
  Shop,
  ShopScreen,
  Dog,
};
inline constexpr int kOfficeProps = static_cast<int>(OfficeProp::Dog) + 1;

// What a prop with animations of its own is doing: the dog lies waiting, or barks.
enum class PropAction : std::uint8_t { Idle, Bark };

// A prop as it stands in this frame. Its model has it where the scene built it (`rest`); a renderer
// carries the model from there by the prop's move since (`placement` after the inverse of `rest`).
struct Prop {
  OfficeProp kind = OfficeProp::Lamp;
  Placement placement;  // where it stands now
  Placement rest;       // where it stood when the scene was built
  PropAction action = PropAction::Idle;
  float actionSeconds = 0.0f;          // into the action; an idle prop idles on the animation clock
  engine::Color emission{0, 0, 0, 0};  // light of its own now (the generator's indicator)

  constexpr bool operator==(const Prop&) const = default;
};

enum class LightKind : std::uint8_t { Lamp, MonitorGlow, GeneratorIndicator };

struct Light {
  LightKind kind = LightKind::Lamp;
  engine::Vec3 position{};
  engine::Color color{};  // intensity included
  float range = 5.0f;     // metres; nothing beyond it is lit

  constexpr bool operator==(const Light&) const = default;
};

// How a figure stands: in its place's stance; arriving there, over its first `Figure::kArriveSeconds`
// in sight; or lunging at the player as it kills, from where it stood at `placement` (an office figure,
// carried to the eye) or at `spot` (a feed figure, out of the feed the monitor shows at it). Everything
// but the picture reads an arriving figure as a standing one.
enum class Pose : std::uint8_t { Stand, Arrive, Lunge };

// An enemy or a prop in sight: in the office (place 0, drawn in perspective at `placement`, `height`
// metres tall with its feet on the floor), or in the camera feed that the monitor shows (place i,
// standing at `spot`: x from 0 left to 1 right, y from 0 far to 1 near, scaled by `placement.scale`).
// What it does there, and the moment of it, is `pose` at `poseSeconds`: a figure's model plays its
// animations from these and the frame's animation clock, so a paused game is a still picture.
struct Figure {
  // The longest an arrival is shown for; a model's own arrival may be shorter.
  static constexpr float kArriveSeconds = 1.5f;

  EnemyKind kind = EnemyKind::None;
  int place = 0;
  Placement placement;
  float height = 1.8f;
  engine::Vec2 spot{0.5f, 0.5f};
  Pose pose = Pose::Stand;
  float poseTime = 0.0f;     // Lunge: 0..1 through it (the carry to the eye, the snap of the view)
  float poseSeconds = 0.0f;  // Arrive, Lunge: game seconds since the pose began

  constexpr bool operator==(const Figure&) const = default;
};

// What the monitor's screen shows, in the order the screen decides it.
enum class MonitorState : std::uint8_t {
  None,         // no monitor in this scene
  Idle,         // the monitor's own picture: no camera chosen
  Feed,         // camera `feed`'s picture, with the figures of that place
  NoSignal,     // camera `feed` is muted, or the generator is off
  Lag,          // the picture drops out for a moment: static
  CamerasDown,  // the cameras are knocked out
};

struct Monitor {
  MonitorState state = MonitorState::None;
  int feed = 0;     // the camera chosen, 1..cameras; 0 for none
  int cameras = 0;  // how many cameras the night has
  bool powered = false;
  TextRef label;    // the feed's corner label ("CAM 3"); empty when no camera is chosen
  TextRef heading;  // the screen's words where it shows no picture ("CAMERA SYSTEM", "NO SIGNAL", ...)
  TextRef hint;     // under the heading while no camera is chosen ("Choose a camera on the map")

  constexpr bool operator==(const Monitor&) const = default;
};

// What a widget is for the player: something to read or look at, or something to press.
enum class WidgetKind : std::uint8_t { Panel, Label, Button, Toggle, Slider, Dropdown };

enum class TextAlign : std::uint8_t { Left, Center, Right };

// A screen that is up, for the frontends' feedback (a kill shakes the device) and for bots.
enum class Screen : std::uint8_t {
  Kill,
  Win,
  Scream,
  RandomEvent,
  Pause,
  CutScene,
  Extras,
  Menu,        // the menu's main screen
  Settings,    // the menu's settings panel
  Refused,     // a night whose data did not pass its checks
  SaveNotice,  // the strip that tells the player the game cannot save
  HowTo,       // the night's page of how to survive, opened from the pause screen
  Tip,         // one of night 1's tips
  Confirm,     // a question before something that cannot be undone (starting over)
  CustomNight,  // the menu's custom night screen
};

// One widget on the canvas, bottom first in `Frame::widgets`: draw in order, tap in reverse order.
struct Widget {
  WidgetKind kind = WidgetKind::Panel;
  Rect rect;
  int layer = 0;
  // The picture: drawn when `hasImage` (a button's face, a panel, a kill screen).
  bool hasImage = false;
  Art art;
  engine::Color fill = engine::Color::White();  // tint; alpha included
  float fillAmount = 1.0f;                      // the share of the picture drawn, from the left
  // The text, when not empty.
  TextRef text;
  int fontSize = 24;
  engine::Color textColor = engine::Color::White();
  TextAlign align = TextAlign::Center;
  // State of the control kinds.
  bool interactable = true;
  bool focused = false;     // the keyboard's focus
  bool on = false;          // Toggle
  bool selected = false;    // the one chosen of its set: the camera button of the feed the monitor shows
  bool signalLost = false;  // a camera button whose camera has lost its signal
  float value = 0.0f;       // Slider, 0..1 along the track
  TextRef caption;          // Dropdown: the chosen option
  bool blocksTaps = true;
  // What a tap on it presses; empty for frontend overlays.
  engine::Handle<engine::GameObject> target;

  bool operator==(const Widget&) const = default;
};

// The options of an open dropdown, drawn over everything and tapped first.
struct OpenList {
  bool open = false;
  Rect rect;  // the whole list
  float rowHeight = 64.0f;
  int chosen = 0;
  std::uint32_t firstOption = 0;  // options are `Frame::listOptions[firstOption ..]`
  std::uint32_t optionCount = 0;

  constexpr bool operator==(const OpenList&) const = default;
};

// A tappable thing of the office, as it stood in this frame: a box in its own frame.
struct TapBox {
  Placement placement;
  engine::Vec3 center{};
  engine::Vec3 size{1, 1, 1};
  bool hinted = false;  // shown to the player as tappable
  engine::Handle<engine::GameObject> target;

  bool operator==(const TapBox&) const = default;
};

// Where the scene transition's fade stands: the picture going black before a scene change, black while
// the next scene loads, coming back after it.
enum class Fade : std::uint8_t { None, Closing, Closed, Opening };

// The full-screen effects over the finished picture.
struct Effects {
  float fade = 0.0f;     // black over everything, 0..1 (scene transitions)
  Fade transition = Fade::None;
  float digital = 0.0f;  // digital glitch intensity, 0..1
  float scanLineJitter = 0.0f, verticalJump = 0.0f, horizontalShake = 0.0f, colorDrift = 0.0f;
  engine::Vec2 shake{};  // the whole picture pushed aside, canvas pixels (a kill's or a scream's shake)
  bool reduceFlashing = false;  // keep the motion, drop the full-screen flashes

  constexpr bool operator==(const Effects&) const = default;
};

// Start: a sound begins; Stop: it ends; Volume: its volume changed; Move: its place changed (the walker went
// on to another camera, the monitor began or stopped showing the room it is in).
enum class CueEvent : std::uint8_t { Start, Stop, Volume, Move };

// Where a sound is heard from: the audio players pan and attenuate it from there and give it the sound of
// what it comes through.
enum class SoundPlace : std::uint8_t {
  Screen,     // not in the room: music, the menu, the kill and win screens; heard inside the head
  Around,     // the room's own air all round the player: the night's bed
  Desk,       // on the desk before the armchair, at `Cue::position` (the lamp, the phone, the switch)
  LeftDoor,   // in the left doorway
  RightDoor,  // in the right doorway
  Vent,       // the vent high in the wall
  Behind,     // behind the armchair, where the player cannot look
  Office,     // elsewhere in the office, at `Cue::position` (the generator, the dog, a visitor)
  Room,       // camera `Cue::room`'s room, heard through the walls from where it lies (`Cue::position`)
  Monitor,    // camera `Cue::room`'s room as the monitor's small speaker plays it, or the monitor's own
              // static (`Cue::room` 0)
};

// Where a sound is: its place and, for every place in or around the office, the point it comes from in
// the office's metres (the frame's coordinates).
struct Hearing {
  SoundPlace place = SoundPlace::Screen;
  engine::Vec3 position{};
  int room = 0;  // Room and Monitor: the camera

  constexpr bool operator==(const Hearing&) const = default;
};

// A change in what is heard. `source` names a sound source for the whole scene, so a Stop, a Volume or a
// Move finds the Start it belongs to; a new scene starts with every source silent.
struct Cue {
  CueEvent event = CueEvent::Start;
  std::uint32_t source = 0;
  CueKind kind = CueKind::None;
  AudioGroup group = AudioGroup::Sounds;
  float volume = 1.0f;  // the source's own, 0..1; the group's volume is `Frame::groupVolume`
  float length = 0.0f;  // seconds of the clip (Start)
  bool loop = false;    // Start
  int variant = 0;      // which one of its kind (the menu's voice line number)
  TextRef caption{};    // Start: the locale term of the clip's own caption (a voice line's words), or
                        // empty for its kind's caption
  Hearing hearing{};    // Start and Move: where it is heard from
};

// A caption of a sound the player should know of, while it is fresh.
struct Caption {
  TextRef text;
  float alpha = 1.0f;  // fades out at the end
  // Its place: a line of its screen's caption strip, newest at the bottom, clear of every control; and
  // the size of its letters, which the line's height leaves room for.
  Rect rect;
  float fontSize = 22.0f;

  constexpr bool operator==(const Caption&) const = default;
};

// The device's rumble motor, started this frame.
struct Rumble {
  float strength = 0.0f;  // 0: none
  float seconds = 0.0f;
};

struct Frame {
  std::uint64_t number = 0;  // counts built frames
  double realSeconds = 0.0;  // the world's unscaled clock
  // Drives moving noise and scan lines: game time, so a paused game is a still picture.
  double animationSeconds = 0.0;
  int quality = 2;  // the graphics quality level chosen in the settings

  View view;
  std::vector<Shape> shapes;  // the office's boxes: its picture where no model of it is at hand
  std::vector<Prop> props;    // the office's parts that a model draws, in the order marked
  std::vector<Light> lights;
  std::vector<Figure> figures;  // in sight only: in the office, or at the place the monitor shows
  Monitor monitor;
  std::vector<Widget> widgets;
  std::vector<Art> ahead;  // pictures the widgets may switch to (engine::Image::ahead), readied early
  OpenList list;
  std::vector<TextRef> listOptions;
  std::vector<TapBox> taps;
  Effects effects;
  std::vector<Caption> captions;
  std::uint32_t screens = 0;           // bits of Screen
  EnemyKind killer = EnemyKind::None;  // whose kill screen is up
  EnemyKind page = EnemyKind::None;    // whose gallery or how-to page is up
  // How far the gallery page's figure has turned about its height, degrees from facing the player
  // (0 up to 360), from the animation clock: a full turn every kGalleryTurnSeconds. 0 on every other
  // screen.
  float pageTurn = 0.0f;
  TextRef clock;                       // the night clock's face ("03 : 15 AM"); empty outside a night

  std::vector<Cue> cues;
  std::array<float, 2> groupVolume{1.0f, 1.0f};  // by AudioGroup, linear 0..1
  bool audioPaused = false;
  TextRef language{};  // the player's language ("en", "de"): the voice lines are spoken in it
  Rumble rumble;

  std::string textStore;

  std::string_view Text(TextRef ref) const {
    return std::string_view(textStore).substr(ref.offset, ref.size);
  }
  TextRef AddText(std::string_view text);
  bool Shows(Screen screen) const { return (screens >> static_cast<unsigned>(screen)) & 1u; }
  // The kill and win screens silence the world's sounds and captions; their own sounds play on.
  bool WorldHushed() const { return Shows(Screen::Kill) || Shows(Screen::Win); }
  // A screen over the whole picture is up (a kill, the win, a scream, the pause screen or its how-to
  // page, a refused night): the office behind it is out of play.
  bool OfficeCovered() const;
  // Empties every list and keeps their memory.
  void Clear();
  // Whether the two frames look the same, so the second need not be drawn again (sounds, rumble and
  // the counters do not count).
  bool LooksLike(const Frame& other) const;
};

}  // namespace present
