// The key list that F1 opens over the game, and the hint that points to it in the first seconds: widgets
// the window adds to the frame it draws. A live night is paused while the list is open.
#pragma once

#include "scenes/PlayerActions.h"
#include "scenes/present/Frame.h"

namespace engine {
class World;
}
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
  // Appends the list, or the hint while it is due, to the frame's widgets: drawn on top, tapped first; in
  // the language of `world`, with the camera keys of its night. The hint takes the first of its corners
  // that nothing of the frame is drawn in.
  void AddTo(present::Frame& frame, double realSeconds, engine::World& world) const;
  // Where the hint goes over `frame`.
  static present::Rect HintPlace(const present::Frame& frame);
  // The first of the frame's widgets drawn over its last screen that covers the whole canvas.
  static std::size_t TopScreen(const present::Frame& frame);

 private:
  bool open_ = false;
  bool pausedNight_ = false;
};

}  // namespace desktop
