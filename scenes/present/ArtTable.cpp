// Sprite names to Art: fixed names first, then the enemy pictures by prefix, then a pattern by hash.
#include "scenes/present/ArtTable.h"

#include <array>
#include <utility>

namespace present {
namespace {

// Resolves a sprite name from the most exact match to the least: a whole name, a prefix with the
// enemy's name after it, then a hash that seeds a pattern.
constexpr std::array<std::pair<std::string_view, ArtKind>, 6> kNamed{{
    {"", ArtKind::Plain},
    {"Gradient", ArtKind::Gradient},
    {"Static", ArtKind::Static},
    {"Win", ArtKind::Dawn},
    {"Portrait/Family", ArtKind::Family},
    {"Portrait/Vexlo", ArtKind::Vexlo},
}};

constexpr std::array<std::pair<std::string_view, ArtKind>, 5> kOfEnemy{{
    {"Kill/", ArtKind::Kill},
    {"OnFeed/", ArtKind::OnFeed},
    {"Scream/", ArtKind::Scream},
    {"Face/", ArtKind::Face},
    {"Portrait/", ArtKind::Portrait},
}};

std::uint32_t Hash(std::string_view s) {
  std::uint32_t h = 2166136261u;
  // Unsigned overflow wraps, and nothing but the bytes enters, so a name keeps its seed between
  // runs.
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

}  // namespace

Art ArtOf(std::string_view sprite) {
  // Whole names go first because "Portrait/Family" would also match the prefix "Portrait/".
  for (const auto& [name, kind] : kNamed)
    if (sprite == name) return {kind};
  for (const auto& [prefix, kind] : kOfEnemy)
    if (sprite.starts_with(prefix)) return {kind, EnemyKindNamed(sprite.substr(prefix.size()))};
  return {ArtKind::Pattern, EnemyKind::None, Hash(sprite)};
}

}  // namespace present
