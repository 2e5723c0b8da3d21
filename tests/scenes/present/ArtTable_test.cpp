// The sprite names of the scenes and the pictures they stand for.
#include "scenes/present/ArtTable.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/CaseName.h"

namespace {

using present::Art;
using present::ArtKind;
using present::EnemyKind;

// Checks how sprite names turn into pictures. Each Named row pairs a name with the whole Art that
// present::ArtOf must return for it, and the parameterized suite runs one comparison per row.
// Names without a fixed picture are left to a separate test, which compares seeds instead of
// listing an expected Art.
struct Named {
  const char* sprite;
  Art art;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Named. A
// failing case then shows the sprite's name instead of a byte dump of the struct.
void PrintTo(const Named& n, std::ostream* os) {
  *os << '"' << n.sprite << '"';
}

class ArtTableTest : public testing::TestWithParam<Named> {};

TEST_P(ArtTableTest, ASpriteNameStandsForItsPicture) {
  EXPECT_EQ(present::ArtOf(GetParam().sprite), GetParam().art) << GetParam().sprite;
}

// Family and Vexlo are looked up under Portrait/ like the others, but each has an ArtKind of its
// own and names no enemy.
INSTANTIATE_TEST_SUITE_P(Sprites, ArtTableTest,
                         testing::Values(Named{"", {ArtKind::Plain}}, Named{"Gradient", {ArtKind::Gradient}},
                                         Named{"Static", {ArtKind::Static}}, Named{"Win", {ArtKind::Dawn}},
                                         Named{"Kill/Varnok", {ArtKind::Kill, EnemyKind::Varnok}},
                                         Named{"Kill/Entity", {ArtKind::Kill, EnemyKind::Entity}},
                                         Named{"Scream/ThinBrutan", {ArtKind::Scream, EnemyKind::ThinBrutan}},
                                         Named{"Face/John", {ArtKind::Face, EnemyKind::John}},
                                         Named{"OnFeed/Dominik", {ArtKind::OnFeed, EnemyKind::Dominik}},
                                         Named{"Portrait/Quorrin", {ArtKind::Portrait, EnemyKind::Quorrin}},
                                         Named{"Portrait/Picture", {ArtKind::Portrait, EnemyKind::Picture}},
                                         Named{"Portrait/Family", {ArtKind::Family}},
                                         Named{"Portrait/Vexlo", {ArtKind::Vexlo}}),
                         [](const auto& info) { return testnames::CaseName(info.param.sprite); });

// The seed must depend on the name alone: two names give two seeds, and asking for "Fade" again
// gives an Art equal in full.
TEST(ArtTable, AnyOtherNameIsAPatternOfItsOwnTheSameEveryTime) {
  const Art a = present::ArtOf("Fade"), b = present::ArtOf("Feed/3");
  EXPECT_EQ(a.kind, ArtKind::Pattern);
  EXPECT_EQ(b.kind, ArtKind::Pattern);
  EXPECT_NE(a.seed, b.seed);
  EXPECT_EQ(present::ArtOf("Fade"), a);
}

}  // namespace
