// A bot's eyes and ears: the frame model that the frontends draw and play, read into the bot's view.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "frontends/sim/BotView.h"
#include "scenes/present/Frame.h"
#include "scenes/present/FramePresenter.h"

namespace engine {
class World;
}

// Each look builds a frame as a frontend would, so the bot sees exactly what a player would: figures in
// sight, the monitor's picture, the screens that are up, and the sounds its cues start and stop. It
// builds the glance of a frame: the parts a look reads.
class FrameEyes {
 public:
  explicit FrameEyes(engine::World& world) : presenter_(world) {}

  void Look(BotView& view);
  // The frame the last look read.
  const present::Frame& LastFrame() const { return frame_; }

 private:
  // What each sound source plays now, followed from the cues of every frame this presenter builds (it
  // builds one at each look: a frame's cues are what changed since the last look).
  void Listen(BotView& view);

  present::FramePresenter presenter_;
  present::Frame frame_;
  std::unordered_map<std::uint32_t, present::Cue> playing_;
};
