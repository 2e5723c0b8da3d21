// Shows, replaces, queues and remembers the tips.
#include "scenes/NightTips.h"

#include "engine/object/GameObject.h"
#include "game/save/PlayerPrefsSafeX.h"

// Takes a tip from offered to shown or waiting, and saves its preference only in Seen, when it
// leaves the screen as read. shown_ is the index on screen, or -1 for none. Seen has to come
// before Put, which overwrites shown_ without hiding the old panel.
void NightTips::Show(std::size_t index) {
  if (index >= tips.size()) return;
  offered_.resize(tips.size());
  if (offered_[index] || PlayerPrefsSafeX::GetBool(tips[index].preference)) return;
  offered_[index] = true;
  if (held_ || (shown_ >= 0 && tips[index].waitsItsTurn)) {
    waiting_.push_back(index);
    return;
  }
  Seen();
  Put(index);
}

void NightTips::Dismiss() {
  Seen();
  ShowNext();
}

void NightTips::Hold(bool held) {
  held_ = held;
  if (!held) {
    if (shown_ < 0) ShowNext();
    return;
  }
  if (shown_ < 0) return;
  const auto unread = static_cast<std::size_t>(shown_);
  shown_ = -1;
  if (engine::GameObject* panel = tips[unread].panel) panel->SetActive(false);
  // Put back directly, since Show refuses a tip already offered: with 2 on screen and {4, 5}
  // waiting, the queue becomes {2, 4, 5}.
  waiting_.insert(waiting_.begin(), unread);
}

void NightTips::ShowNext() {
  if (held_ || waiting_.empty()) return;
  const std::size_t next = waiting_.front();
  waiting_.erase(waiting_.begin());
  Put(next);
}

void NightTips::Put(std::size_t index) {
  shown_ = static_cast<int>(index);
  if (engine::GameObject* panel = tips[index].panel) panel->SetActive(true);
}

void NightTips::Seen() {
  if (shown_ < 0) return;
  const Tip& tip = tips[static_cast<std::size_t>(shown_)];
  shown_ = -1;
  if (tip.panel) tip.panel->SetActive(false);
  PlayerPrefsSafeX::SetBool(tip.preference, true);
}
