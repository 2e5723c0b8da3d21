// The class names of the enemy kinds, both ways.
#include "scenes/present/EnemyKind.h"

#include <array>

namespace present {
namespace {

// Indexed by the enum's value, so the order here must match EnemyKind; both lookups below read
// this one table.
constexpr std::array<std::string_view, kEnemyKindCount> kNames{
    "",     "Varnok",      "ThinBrutan",      "Dominik", "FatBrutan", "PictureBrutan",
    "John", "ScaryBrutan", "ImportantBrutan", "Quorrin", "Entity",    "Picture",
};

}  // namespace

std::string_view NameOf(EnemyKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

EnemyKind EnemyKindNamed(std::string_view name) {
  if (name.empty()) return EnemyKind::None;
  // Starts at 1 because slot 0 is None's empty name; the match is exact, so a different letter
  // case yields None.
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<EnemyKind>(i);
  return EnemyKind::None;
}

}  // namespace present
