// What a picture widget shows: a kind of picture and, for the pictures of enemies, whose.
#pragma once

#include <cstdint>

#include "scenes/present/EnemyKind.h"

namespace present {

enum class ArtKind : std::uint8_t {
  Plain,     // a flat panel in the widget's fill colour
  Gradient,  // the fill colour fading out from top to bottom
  Static,    // moving noise
  Kill,      // an enemy's kill screen (whose: `enemy`)
  Scream,    // an enemy's scream in the player's face
  Face,      // an enemy's face alone
  OnFeed,    // an enemy whole, as a camera's night vision shows it in its room
  Portrait,  // a framed picture of an enemy, of a plain picture, or of the entity
  Family,    // the family photo the call shows
  Vexlo,     // the advert the buy button shows
  Dawn,      // the win screen's sunrise
  Pattern,   // a sprite the game does not draw by kind: a pattern of its own (`seed`)
};

struct Art {
  ArtKind kind = ArtKind::Plain;
  EnemyKind enemy = EnemyKind::None;
  std::uint32_t seed = 0;  // Pattern only: the same sprite always gets the same pattern

  constexpr bool operator==(const Art&) const = default;
};

}  // namespace present
