// The key list that F1 opens over the game, and the hint that points to it in the first seconds: widgets
// the window adds to the frame it draws. A live night is paused while the list is open.
#pragma once

#include "scenes/PlayerActions.h"
#include "scenes/present/Frame.h"

namespace desktop {

class HelpOverlay {
 public:
  // How long the hint stays, in seconds of the world's unscaled clock.
  static constexpr double kHintSeconds = 6.0;

  bool IsOpen() const { return open_; }
  // Opening over a live night (`shown` has an office and nothing over it) pauses it through its pause
  // button, as a tap would; closing resumes the night it paused, and only that.
  void Toggle(PlayerActions& actions, const present::Frame& shown);
  void Close(PlayerActions& actions);
  // Appends the list, or the hint while it is due, to the frame's widgets: drawn on top, tapped first.
  void AddTo(present::Frame& frame, double realSeconds) const;

 private:
  bool open_ = false;
  bool pausedNight_ = false;
};

}  // namespace desktop
