// What a player sees and hears at one moment of a night: the clock, the monitor, the office, the screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PlayerView {
  enum class Picture {
    None,         // no monitor in the scene
    Feed,         // a camera's picture
    Static,       // the picture drops out (a camera lag)
    CamerasDown,  // the cameras are knocked out
    NoSignal,     // this camera is muted, or there is no power
  };

  std::string scene;
  std::string clock;       // "03 : 15 AM"
  bool atMonitor = false;  // facing the monitor; the office is out of sight
  int feed = 0;            // the camera chosen on the monitor, 0 for none
  Picture picture = Picture::None;
  std::vector<std::string> feedFigures;    // who stands in the picture shown, when one is
  std::vector<std::string> officeFigures;  // who stands in the office, while it is in sight
  std::vector<std::string> screens;        // "Kill/Varnok", "Win", "Scream", "GodPanel", "Pause", ...
  std::vector<std::string> sounds;         // clips playing now ("Night/QuorrinHum", ...)
  std::string eventText;                   // the random event's announcement while it is shown
  bool lampLit = false;
  bool generatorRunning = false;

  bool InFeed(std::string_view who) const;
  bool InOffice(std::string_view who) const;
  bool ScreenUp(std::string_view name) const;
  bool Hears(std::string_view clip) const;
  // The kind named by a kill screen that is up ("Varnok"), or empty.
  std::string KilledBy() const;
  // One line for logs and bot traces.
  std::string Summary() const;
};
