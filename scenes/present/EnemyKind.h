// What a figure or a picture of the night is: each enemy, the random event's entity and the props that
// share their places. The frame model says this with an enum, never with a name.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/enemies/Enemies.h"

namespace present {

enum class EnemyKind : std::uint8_t {
  None,
  Varnok,
  ThinBrutan,
  Dominik,
  FatBrutan,
  PictureBrutan,
  John,
  ScaryBrutan,
  ImportantBrutan,
  Quorrin,
  Entity,   // the random event's figure (the game calls it GodBrutan)
  Picture,  // a plain framed picture on a camera's wall, where Picture Brutan may show up instead
};

inline constexpr int kEnemyKindCount = static_cast<int>(EnemyKind::Picture) + 1;

// The enemy's class name ("Varnok", "ThinBrutan", ...), for logs, tests and tools; "" for None.
std::string_view NameOf(EnemyKind kind);
// The figure of a killer kind.
constexpr EnemyKind KindOf(Enemies::Enemy killer) {
  switch (killer) {
    case Enemies::Enemy::Varnok:
      return EnemyKind::Varnok;
    case Enemies::Enemy::Quorrin:
      return EnemyKind::Quorrin;
    case Enemies::Enemy::Dominik:
      return EnemyKind::Dominik;
    case Enemies::Enemy::John:
      return EnemyKind::John;
    case Enemies::Enemy::Entity:
      return EnemyKind::Entity;
  }
  return EnemyKind::None;
}
// The kind of a class name, None when it names no kind. Used where scenes are built, never per frame.
EnemyKind EnemyKindNamed(std::string_view name);

}  // namespace present
