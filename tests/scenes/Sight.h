// What a player takes in at one look, for the scene tests: the bot's view of the frame the frontends
// draw, with the clock's face. Figures, screens and sounds are read by kind, as a bot reads them.
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "frontends/sim/BotView.h"
#include "frontends/sim/FrameEyes.h"
#include "scenes/present/EnemyKind.h"
#include "scenes/present/Frame.h"
#include "scenes/present/ScreenMark.h"

struct Sight : BotView {
  std::string clock;                                   // "03 : 15 AM"; empty outside a night
  present::EnemyKind page = present::EnemyKind::None;  // whose gallery or how-to page is up

  // In the picture the monitor shows, while the player faces it.
  bool InFeed(present::EnemyKind kind) const { return feed != 0 && Sees(kind, feed); }
  // Standing in the office, while the player faces it.
  bool InOffice(present::EnemyKind kind) const { return Sees(kind, 0); }
  // `screen` is up on `kind`'s page (a gallery page, a how-to page).
  bool ShowsPage(present::Screen screen, present::EnemyKind kind) const {
    return Shows(screen) && page == kind;
  }
  // One line for a failing check's message.
  std::string Summary() const {
    return fmt::format("{} | {} cam {} (monitor state {}) | {} figures | screens {:#x} | killer {}", clock,
                       atMonitor ? "monitor" : "armchair", feed, static_cast<int>(monitor), figures.size(),
                       screens, present::NameOf(killer));
  }
};

// The bits of `screens`, as `Frame::screens` and `BotView::screens` hold them.
template <class... Screens>
constexpr std::uint32_t ScreenBits(Screens... screens) {
  return ((1u << static_cast<unsigned>(screens)) | ... | 0u);
}

// How many marks of `screen` are up in the active scene: a frame says whether one is, not how many.
inline int MarksUp(engine::World& world, present::Screen screen) {
  int up = 0;
  for (const present::ScreenMark* mark : world.scenes().Active()->FindComponents<present::ScreenMark>())
    up += mark->screen == screen && mark->gameObject().activeInHierarchy();
  return up;
}

class SightEyes {
 public:
  explicit SightEyes(engine::World& world) : eyes_(world) {}

  Sight Look() {
    Sight sight;
    eyes_.Look(sight);
    const present::Frame& frame = eyes_.LastFrame();
    sight.clock = std::string(frame.Text(frame.clock));
    sight.page = frame.page;
    return sight;
  }

 private:
  FrameEyes eyes_;
};
