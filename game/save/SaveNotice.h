// The line on screen that tells the player, once a run, that the game cannot save their progress.
#pragma once

#include "engine/core/Time.h"
#include "engine/object/Component.h"
#include "game/save/JSONController.h"

namespace engine {
class GameObject;
class LocalizedText;
}  // namespace engine

// Every scene with a save controller holds one. The save controller only logs a failure; this shows it
// where the player looks, for ShowSeconds of real time (a paused game still shows it). Each kind of
// trouble is shown once per run, however often the saves after it fail; it counts as shown once it has
// been up for its whole time, so a failure on the way out of a scene is shown again by the next scene.
class SaveNotice : public engine::Component {
 public:
  // Shown while the notice is up, hidden otherwise.
  engine::GameObject* Panel = nullptr;
  // The line inside the panel; its term is chosen by the kind of trouble.
  engine::LocalizedText* Line = nullptr;
  float ShowSeconds = 6.0f;

  void Awake() override;
  void Update() override;

  // The line's terms: a save could not be written; the save file cannot be read and is left alone.
  static constexpr const char* kWriteFailedTerm = "Save/WriteFailed";
  static constexpr const char* kFileUnreadableTerm = "Save/FileUnreadable";

 private:
  void Show(Core::JSONController::Trouble trouble);

  Core::JSONController::Trouble showing_ = Core::JSONController::Trouble::None;
  engine::Duration shownUntil_{};
};
