// What a player can do, as one interface for frontends, tests and bots: each works the control the scene
// binds.
#pragma once

#include <string>

#include "scenes/PlayerAction.h"

namespace engine {
class World;
}

// Every operation presses the button or taps the object that the active scene binds to it (its
// SceneControls), exactly as a tap on the screen would, and answers whether that control was in reach.
// An action whose control is hidden, covered by an overlay or missing from the scene does nothing.
class PlayerActions {
 public:
  explicit PlayerActions(engine::World& world) : world_(world) {}

  bool Perform(const PlayerAction& action);
  // Whether the action's control is in reach now (a bot asks before it acts).
  bool CanPerform(const PlayerAction& action) const;

  bool Monitor() { return Do(PlayerAction::Kind::Monitor); }
  bool Armchair() { return Do(PlayerAction::Kind::Armchair); }
  bool Camera(int number) { return Perform(PlayerAction{PlayerAction::Kind::Camera, number}); }
  bool Generator() { return Do(PlayerAction::Kind::Generator); }
  bool Lamp() { return Do(PlayerAction::Kind::Lamp); }
  bool Dog() { return Do(PlayerAction::Kind::Dog); }
  bool Call() { return Do(PlayerAction::Kind::Call); }
  bool Buy() { return Do(PlayerAction::Kind::Buy); }
  bool Continue() { return Do(PlayerAction::Kind::Continue); }
  bool Lucky() { return Do(PlayerAction::Kind::Lucky); }
  bool Reload() { return Do(PlayerAction::Kind::Reload); }
  bool Menu() { return Do(PlayerAction::Kind::Menu); }
  bool Pause() { return Do(PlayerAction::Kind::Pause); }
  bool Resume() { return Do(PlayerAction::Kind::Resume); }
  bool Play() { return Do(PlayerAction::Kind::Play); }
  bool Skip() { return Do(PlayerAction::Kind::Skip); }
  bool Settings() { return Do(PlayerAction::Kind::Settings); }
  bool StartOver() { return Do(PlayerAction::Kind::StartOver); }
  bool Extras() { return Do(PlayerAction::Kind::Extras); }
  bool Custom() { return Do(PlayerAction::Kind::Custom); }
  bool Close() { return Do(PlayerAction::Kind::Close); }
  bool Next() { return Do(PlayerAction::Kind::Next); }
  bool Previous() { return Do(PlayerAction::Kind::Previous); }
  bool Link() { return Do(PlayerAction::Kind::Link); }
  bool Supplies() { return Do(PlayerAction::Kind::Supplies); }
  bool Collect() { return Do(PlayerAction::Kind::Collect); }
  // The settings' widgets: the frame-rate option with that caption, a quality level, a volume slider
  // ("master", "music", "effects") moved to `value` (0 to 1), an on/off option flipped.
  bool FrameRate(int fps) { return With(PlayerAction::Kind::FrameRate, "", fps); }
  bool Quality(int level) { return With(PlayerAction::Kind::Quality, "", level); }
  bool Volume(const std::string& slider, double value) {
    return With(PlayerAction::Kind::Volume, slider, value);
  }
  bool Toggle(const std::string& option) { return With(PlayerAction::Kind::Toggle, option, 0); }
  bool Language(const std::string& code) { return With(PlayerAction::Kind::Language, code, 0); }
  bool Confirm() { return Do(PlayerAction::Kind::Confirm); }
  bool Cancel() { return Do(PlayerAction::Kind::Cancel); }
  bool HowTo() { return Do(PlayerAction::Kind::HowTo); }
  bool Dismiss() { return Do(PlayerAction::Kind::Dismiss); }

 private:
  bool Do(PlayerAction::Kind kind) { return Perform(PlayerAction{kind, 0}); }
  bool With(PlayerAction::Kind kind, const std::string& option, double value) {
    PlayerAction action{kind, 0};
    action.option = option;
    action.value = value;
    return Perform(action);
  }

  engine::World& world_;
};
