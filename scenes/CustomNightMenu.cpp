// The custom night screen keeps its levels in step with what it shows and with the save.
#include "scenes/CustomNightMenu.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/object/GameObject.h"
#include "engine/services/Log.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/menu/CustomNightScore.h"
#include "game/menu/SceneTransition.h"
#include "game/save/PlayerPrefsSafe.h"
#include "scenes/CustomNightScene.h"
#include "scenes/PlayerPace.h"

// Starts from the levels this world last set for the night, or 5 for each when none were set, then
// lets the saved text override them. Saved text that cannot be read leaves the first choice in
// place and is logged.
void CustomNightMenu::Awake() {
  levels_ = CustomNightScene::Chosen();
  if (PlayerPrefsSafe::HasKey(kChosenPreference)) {
    std::string why;
    const std::string kept = PlayerPrefsSafe::GetString(kChosenPreference);
    if (const auto read = CustomLevels::Parse(kept, &why)) {
      levels_ = *read;
    } else {
      log().Warning(fmt::format("CustomNightMenu: the kept levels \"{}\" cannot be read ({}); {} are shown",
                                kept, why, levels_.Text()));
    }
  }
}

void CustomNightMenu::Raise(int index) {
  if (index < 0 || index >= CustomLevels::kCount) return;
  int& level = levels_.level[static_cast<std::size_t>(index)];
  level = std::min(level + 1, CustomLevels::kMaxLevel);
  Show();
}

void CustomNightMenu::Lower(int index) {
  if (index < 0 || index >= CustomLevels::kCount) return;
  int& level = levels_.level[static_cast<std::size_t>(index)];
  level = std::max(level - 1, 0);
  Show();
}

void CustomNightMenu::Choose(const CustomLevels& levels) {
  levels_ = levels;
  Show();
}

void CustomNightMenu::Play() {
  // Set before the switch because CustomNightScene::Build reads Chosen(). The saved text is what
  // Awake parses when the menu is next built.
  CustomNightScene::Chosen() = levels_;
  PlayerPrefsSafe::SetString(kChosenPreference, levels_.Text());
  SceneTransition::SwitchToScene(CustomNightScene::kName);
}

void CustomNightMenu::StartChance() {
  if (chance_) {
    chance_->Cancel();
    // The old run is moved aside rather than destroyed; Update frees it once it is idle. The move
    // also leaves chance_ null, so when there is no maker Update has nothing to poll.
    retiring_.push_back(std::move(chance_));
  }
  const SurvivalChance::Maker& make = SurvivalChance::Of(world());
  if (ChanceText) ChanceText->gameObject().SetActive(static_cast<bool>(make));
  if (!make) return;
  pace_ = KeptPace::Read(world());
  chance_ = make(levels_, pace_.value_or(kQuickReaction));
  if (ChanceText) ChanceText->SetTerm("Custom/ChanceWorking");
}

void CustomNightMenu::Update() {
  // Comes before the early return so that retired runs are freed even when no estimate is under
  // way.
  std::erase_if(retiring_, [](const std::unique_ptr<SurvivalChance>& run) { return run->Idle(); });
  if (!chance_ || !ChanceText) return;
  const std::optional<SurvivalChance::Estimate> estimate = chance_->Poll();
  if (!estimate) return;
  // A rate of 0.374 shows as "37". The term below goes by pace_, which was read when this run
  // started.
  ChanceText->SetParameter("Percent", fmt::format("{:.0f}", estimate->Rate() * 100), false);
  ChanceText->SetTerm(pace_ ? "Custom/Chance" : "Custom/ChanceNoPace");
  // Each estimate is shown once; dropping the run ends the polling until the next Show.
  chance_.reset();
}

void CustomNightMenu::Show() {
  for (std::size_t i = 0; i < LevelTexts.size(); ++i) {
    if (LevelTexts[i]) LevelTexts[i]->text = fmt::format("{}", levels_.level[i]);
  }
  if (ScoreText) {
    ScoreText->SetParameter("Score", fmt::format("{}", levels_.Score()), false);
    ScoreText->SetParameter("Best", fmt::format("{}", PlayerPrefsSafe::GetInt(CustomNightScore::kBestScore, 0)));
  }
  // Runs at each opening, preset and press, even a Raise already at 20, so an estimate for earlier
  // levels never lands beside newer ones.
  StartChance();
}
