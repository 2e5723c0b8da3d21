// The looks of the nine enemies, the random event's entity and the plain picture, in kind order.
#include "frontends/render/EnemyLooks.h"

#include <array>

namespace render {
namespace {

using present::EnemyKind;

// ThinBrutan and ScaryBrutan are the same pale figure under two names.
constexpr EnemyLook kPale{{0.92f, 0.92f, 0.9f, 1},
                          {0.05f, 0.0f, 0.0f, 1},
                          {0.8f, 0.8f, 0.78f, 1},
                          0.6f,
                          1.25f,
                          2,
                          0.15f,
                          0.35f,
                          0.45f};

// LookOf indexes this table by the kind's numeric value, so a new kind needs its entry at the same
// position as in the enum. Values are matched to EnemyLook's fields by position, and those left
// off the end keep the defaults declared there: the first entry stops after its colours and so
// gets two eyes and a width of 1. A field added in the middle of EnemyLook would shift every value
// after it.
constexpr std::array<EnemyLook, present::kEnemyKindCount> kLooks{{
    // None: a grey stranger.
    {{0.4f, 0.4f, 0.42f, 1}, {1.0f, 0.95f, 0.7f, 1}, {0.24f, 0.24f, 0.25f, 1}},
    // Varnok
    {{0.34f, 0.37f, 0.32f, 1},
     {1.0f, 0.35f, 0.05f, 1},
     {0.2f, 0.22f, 0.2f, 1},
     1.05f,
     1.12f,
     2,
     0.12f,
     0.6f,
     0.12f,
     true},
    kPale,  // ThinBrutan
    // Dominik
    {{0.86f, 0.83f, 0.76f, 1},
     {0.9f, 0.9f, 1.0f, 1},
     {0.25f, 0.2f, 0.18f, 1},
     0.9f,
     1.0f,
     2,
     0.16f,
     0.18f,
     0.2f,
     false,
     false,
     false,
     false,
     true},
    // FatBrutan
    {{0.62f, 0.5f, 0.3f, 1},
     {1.0f, 0.15f, 0.1f, 1},
     {0.4f, 0.3f, 0.18f, 1},
     1.7f,
     0.95f,
     2,
     0.07f,
     0.7f,
     0.06f},
    // PictureBrutan
    {{0.55f, 0.45f, 0.3f, 1},
     {1.0f, 1.0f, 0.9f, 1},
     {0.3f, 0.2f, 0.1f, 1},
     1.0f,
     1.0f,
     2,
     0.1f,
     0.3f,
     0.05f,
     false,
     false,
     false,
     true},
    // John
    {{0.16f, 0.19f, 0.3f, 1},
     {0.3f, 1.0f, 0.4f, 1},
     {0.1f, 0.12f, 0.2f, 1},
     1.0f,
     1.02f,
     1,
     0.2f,
     0.0f,
     0.0f,
     false,
     true},
    kPale,  // ScaryBrutan
    // ImportantBrutan
    {{0.5f, 0.5f, 0.52f, 1},
     {1.0f, 0.1f, 0.1f, 1},
     {0.08f, 0.08f, 0.1f, 1},
     1.1f,
     1.05f,
     2,
     0.06f,
     0.3f,
     0.03f,
     false,
     false,
     true},
    // Quorrin
    {{0.45f, 0.2f, 0.56f, 1},
     {1.0f, 0.9f, 0.2f, 1},
     {0.25f, 0.1f, 0.3f, 1},
     1.0f,
     1.05f,
     4,
     0.09f,
     0.5f,
     0.15f},
    // Entity
    {{0.03f, 0.03f, 0.04f, 1},
     {1.0f, 1.0f, 1.0f, 1},
     {0.02f, 0.02f, 0.03f, 1},
     1.2f,
     1.2f,
     2,
     0.22f,
     0.3f,
     0.3f},
    // Picture: a plain painting, no one in it.
    {{0.35f, 0.42f, 0.38f, 1},
     {1.0f, 0.95f, 0.7f, 1},
     {0.3f, 0.2f, 0.1f, 1},
     1.0f,
     1.0f,
     0,
     0.12f,
     0.4f,
     0.1f,
     false,
     false,
     false,
     true},
}};

}  // namespace

const EnemyLook& LookOf(EnemyKind kind) {
  const auto i = static_cast<std::size_t>(kind);
  // A value past the end, or a negative one made huge by the cast, falls back to entry 0, so the
  // lookup cannot leave the table. The reference stays valid for the whole run.
  return kLooks[i < kLooks.size() ? i : 0];
}

EyeSpot EyeSpotOf(const EnemyLook& look, int eye) {
  const bool rows = look.eyeCount > 3;
  const int perRow = rows ? 2 : look.eyeCount;
  const int col = rows ? eye % 2 : eye;
  // With four eyes, eye 3 is in row 1, column 1, so across = 1 / 1 - 0.5 = 0.5; with three, eye 1
  // gets 1 / 2 - 0.5 = 0. A single eye is handled apart because the division would be 0 / 0.
  return {rows ? eye / 2 : 0, perRow == 1 ? 0.0f : static_cast<float>(col) / (perRow - 1.0f) - 0.5f};
}

}  // namespace render
