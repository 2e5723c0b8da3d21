// The menu's custom night screen: a level per enemy, the presets, the score, and the way into the night.
#pragma once

#include <array>

#include "engine/object/Component.h"
#include "scenes/CustomLevels.h"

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

  void Awake() override;
  // Each opening shows the best score as it now stands.
  void OnEnable() override { Show(); }

  const CustomLevels& Levels() const { return levels_; }
  void Raise(int index);
  void Lower(int index);
  void Choose(const CustomLevels& levels);
  // Keeps the choice and launches the custom night through the transition.
  void Play();

 private:
  void Show();

  CustomLevels levels_;
};
