// The menu's custom night screen: a level per enemy, the presets, the score, and the way into the night.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "scenes/CustomLevels.h"
#include "scenes/SurvivalChance.h"

namespace engine {
class LocalizedText;
class Text;
}  // namespace engine

class CustomNightMenu : public engine::Component {
 public:
  // Where the last choice is kept, so the screen opens on the night the player built before.
  static constexpr const char* kChosenPreference = "CustomLevels";

  // One level text per enemy, in CustomLevels order; the score line.
  std::array<engine::Text*, CustomLevels::kCount> LevelTexts{};
  engine::LocalizedText* ScoreText = nullptr;
  engine::LocalizedText* ChanceText = nullptr;
  // The reaction time in seconds the chance is played at until the player's nights have measured theirs.
  static constexpr double kQuickReaction = 0.5;

  void Awake() override;
  // Each opening shows the best score as it now stands.
  void OnEnable() override { Show(); }
  // Looks in on the chance once a frame; never waits for it.
  void Update() override;

  const CustomLevels& Levels() const { return levels_; }
  void Raise(int index);
  void Lower(int index);
  void Choose(const CustomLevels& levels);
  // Keeps the choice and launches the custom night through the transition.
  void Play();

 private:
  void Show();

  void StartChance();

  // The pace the chance is played at: the player's own when their nights measured it.
  std::optional<double> pace_;

  CustomLevels levels_;
  std::unique_ptr<SurvivalChance> chance_;
  // Runs of earlier choices, asked to stop, kept until their last night has ended.
  std::vector<std::unique_ptr<SurvivalChance>> retiring_;
};
