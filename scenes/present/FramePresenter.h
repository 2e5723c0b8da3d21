// The frame model's one entry point: a frontend holds one per world and asks it for each frame. It binds
// its presenters to the active scene once per scene (again only when the scene's revision says objects
// came or went) and then fills the caller's frame from what they found: no scene walk, no lookup by
// name and no allocation once the frame's lists have grown to the busiest frame.
#pragma once

#include <cstdint>

#include "scenes/present/CaptionBoard.h"
#include "scenes/present/EffectPresenter.h"
#include "scenes/present/Frame.h"
#include "scenes/present/JumpScarePresenter.h"
#include "scenes/present/MonitorPresenter.h"
#include "scenes/present/OfficePresenter.h"
#include "scenes/present/ScreenPresenter.h"
#include "scenes/present/SoundPresenter.h"
#include "scenes/present/TapInput.h"
#include "scenes/present/WidgetPresenter.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace present {

// How much of a frame to describe.
enum class Detail : std::uint8_t {
  Whole,  // everything a frontend draws, plays and judges taps against
  // What a player takes in at a glance, for a bot's look: the screens and their killer or page, the
  // clock, the figures in sight, the lights, the monitor, the effects and the sounds; no shapes, tap
  // boxes, widgets or captions, which cost most of a whole frame and which no look reads.
  Glance,
};

class FramePresenter {
 public:
  explicit FramePresenter(engine::World& world);

  // Empties `frame` and describes in it what the player sees and hears now. A presenter keeps to one
  // detail: what it follows from frame to frame (sounds, captions, focus) is the same at either.
  void Present(Frame& frame, Detail detail = Detail::Whole);
  // Taps and keys, judged against a frame this presenter made; their open list and focus show in the
  // frames that follow.
  TapInput& Input() { return input_; }
  // Where the last frame's captions go: the strip of the screen on top, or the top middle.
  Rect CaptionStrip() const;

 private:
  void Bind(engine::Scene* scene, Detail detail);
  void Feedback(Frame& frame);

  engine::World& world_;
  engine::Scene* scene_ = nullptr;
  std::uint64_t revision_ = 0;
  bool widgetsBound_ = false;
  std::uint64_t frames_ = 0;
  bool hushed_ = false;  // the last frame showed a screen that silences the world's captions
  OfficePresenter office_;
  MonitorPresenter monitor_;
  WidgetPresenter widgets_;
  ScreenPresenter screens_;
  EffectPresenter effects_;
  JumpScarePresenter scare_;
  SoundPresenter sounds_;
  CaptionBoard captions_;
  TapInput input_;
};

}  // namespace present
