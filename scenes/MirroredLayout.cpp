// Flips the listed rects and poses in x when the left-handed option is on.
#include "scenes/MirroredLayout.h"

#include "engine/core/WorldLocal.h"
#include "engine/object/GameObject.h"
#include "engine/ui/UiRect.h"
#include "scenes/present/PlayerOptions.h"

void MirroredLayout::Awake() {
  Apply(engine::WorldLocal<present::PlayerOptions>().leftHanded);
}

void MirroredLayout::Apply(bool mirrored) {
  // Flipping is its own inverse, so a second call with the same value would undo the first; this
  // check prevents that.
  if (mirrored == mirrored_) return;
  mirrored_ = mirrored;
  for (const auto& handle : rects) {
    engine::UiRect* rect = handle.Get();
    if (!rect) continue;
    // Anchor 1, pivot 1 and position -20 become 0, 0 and 20: the same margin from the opposite
    // edge.
    rect->anchor.x = 1.0f - rect->anchor.x;
    rect->pivot.x = 1.0f - rect->pivot.x;
    rect->position.x = -rect->position.x;
  }
  for (const auto& handle : poses)
    if (engine::GameObject* pose = handle.Get()) pose->transform().localPosition.x *= -1;
}
