// The line on screen that tells the player, once a run, that the game cannot save their progress.
#include "game/save/SaveNotice.h"

#include <array>

#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "engine/ui/LocalizedText.h"

namespace {

using Trouble = Core::JSONController::Trouble;

// Which kinds of trouble the player has been told of in this run.
struct NoticeState {
  std::array<bool, 3> told{};  // by Trouble
};

bool& Told(Trouble trouble) {
  return engine::WorldLocal<NoticeState>().told[static_cast<std::size_t>(trouble)];
}

const char* TermOf(Trouble trouble) {
  switch (trouble) {
    case Trouble::WriteFailed:
      return SaveNotice::kWriteFailedTerm;
    case Trouble::UnreadableFileKept:
      return SaveNotice::kFileUnreadableTerm;
    case Trouble::None:
      break;
  }
  return "";
}

}  // namespace

void SaveNotice::Awake() {
  if (Panel) Panel->SetActive(false);
}

void SaveNotice::Update() {
  if (showing_ != Trouble::None) {
    if (world().RealTime() < shownUntil_) return;
    Told(showing_) = true;
    showing_ = Trouble::None;
    if (Panel) Panel->SetActive(false);
    return;
  }
  const Trouble trouble = Core::JSONController::LastTrouble();
  if (trouble != Trouble::None && !Told(trouble)) Show(trouble);
}

void SaveNotice::Show(Trouble trouble) {
  showing_ = trouble;
  shownUntil_ = world().RealTime() + engine::Seconds(ShowSeconds);
  if (Line) Line->SetTerm(TermOf(trouble));
  if (Panel) Panel->SetActive(true);
}
