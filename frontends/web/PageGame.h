// The game on the page: one world, and per animation frame the steps every frontend takes (advance the
// world by the real time that passed, describe the frame, play its sounds, draw it unless it looks like
// the one on screen), with the page's lifecycle as the application's and fingers as the game's taps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "frontends/render/Renderer.h"
#include "frontends/web/PageAudio.h"
#include "frontends/web/PageCanvas.h"
#include "frontends/web/PageOptions.h"
#include "frontends/web/PagePointer.h"
#include "frontends/web/PortraitNotice.h"
#include "scenes/PlayerActions.h"
#include "scenes/present/FramePresenter.h"

namespace web {

class PageGame {
 public:
  // A frame longer than this (the tab was in the background, the phone was busy) counts as this long.
  static constexpr double kLongestFrameSeconds = 0.25;

  // Opens the canvas, builds the world in the page's folders and loads the first scene; false, with the
  // reason in `error`, when the page cannot run the game.
  bool Open(const PageOptions& options, std::string& error);
  // One animation frame at the browser's time stamp.
  void Frame(double nowMs);
  // The page was hidden or put away (or shown again): the application's pause and focus loss, which
  // freeze the game and save it (and the save folder writes itself back to IndexedDB at once).
  void Hidden(bool hidden);
  // What the page shows and has done, as one line of JSON for its tests (see Page.js).
  std::string State() const;

 private:
  // Whether a frame is due at `nowMs` under the frame rate the settings chose.
  bool Due(double nowMs) const;
  void PresentFrame();
  void Draw();

  PageCanvas canvas_;
  std::unique_ptr<render::Renderer> renderer_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<PlayerActions> actions_;
  std::unique_ptr<present::FramePresenter> presenter_;
  // What the player sees and hears now: taps are judged against it.
  present::Frame shown_;
  std::unique_ptr<PagePointer> pointer_;
  std::unique_ptr<PageAudio> audio_;
  std::unique_ptr<PortraitNotice> portrait_;
  // What the frames cost the page's main thread, for its benchmark: frames run, their time and the
  // drawing's share of it, and how many took longer than a 60 Hz phone can give the game (kBudgetMs).
  static constexpr double kBudgetMs = 8.0;
  std::uint64_t workFrames_ = 0, overBudget_ = 0;
  double workMs_ = 0, drawMs_ = 0, longestMs_ = 0;
  double lastFrameMs_ = -1;
  bool hidden_ = false;
  bool redraw_ = true;
  std::uint64_t drawn_ = 0;
};

}  // namespace web
