// Builds what a night shows on screen: the clock, the office controls, the scream, the random event's
// panel, the kill and win screens with their buttons, and the pause screen. The monitor's controls and
// the night's tips have builders of their own.
#pragma once

struct NightParts;

class ScreensBuilder {
 public:
  // The parts enemies need (the scream picture, the random event's panel) exist after this.
  static void BuildCanvas(NightParts& parts);
  // The controls and end screens, once every script they call exists.
  static void BuildControls(NightParts& parts);

 private:
  static void OfficeControls(NightParts& parts);
  static void KillScreens(NightParts& parts);
  static void WinScreen(NightParts& parts);
  static void PauseScreen(NightParts& parts);
};
