// Shows, replaces and remembers night 1's tips.
#include "scenes/NightTips.h"

#include "engine/object/GameObject.h"
#include "game/save/PlayerPrefsSafeX.h"

// Show puts one tip on screen, and both a newer tip and Dismiss retire it through Seen, which
// stores its preference.
void NightTips::Show(std::size_t index) {
  if (index >= tips.size()) return;
  offered_.resize(tips.size());
  // The preference is written only when a tip leaves the screen; until then offered_ blocks a
  // repeat.
  if (offered_[index] || PlayerPrefsSafeX::GetBool(tips[index].preference)) return;
  offered_[index] = true;
  Seen();
  shown_ = static_cast<int>(index);
  if (engine::GameObject* panel = tips[index].panel) panel->SetActive(true);
}

void NightTips::Dismiss() {
  Seen();
}

void NightTips::Seen() {
  if (shown_ < 0) return;
  const Tip& tip = tips[static_cast<std::size_t>(shown_)];
  // Cleared here, so a second Dismiss does nothing.
  shown_ = -1;
  if (tip.panel) tip.panel->SetActive(false);
  PlayerPrefsSafeX::SetBool(tip.preference, true);
}
