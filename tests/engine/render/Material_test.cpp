// Tests of material colour properties.
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/ModelTestWorld.h"

namespace engine {
namespace {

// Colours are stored on a material under a property name, read back by that name, and counted as
// changes when set.
class MaterialTest : public enginetest::ModelTestWorld {};

TEST_F(MaterialTest, AColourPropertyKeepsWhatWasSetAndEverySetCountsAsAChange) {
  Material& material = Make("indicator").AddComponent<Material>();
  EXPECT_FALSE(material.HasColor("_EmissionColor"));
  // Reading an unset property gives black, so HasColor is what tells it from one set to black.
  EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Black());
  material.SetColor("_EmissionColor", Color::Green());
  EXPECT_TRUE(material.HasColor("_EmissionColor"));
  EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Green());
  material.SetColor("_EmissionColor", Color::Red());
  EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Red());
  // Green and then red make two; the reads add nothing.
  EXPECT_EQ(material.Changes(), 2u);
}

}  // namespace
}  // namespace engine
