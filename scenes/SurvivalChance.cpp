// The way to work out a chance, kept per world.
#include "scenes/SurvivalChance.h"

#include "engine/core/World.h"

namespace {

struct ChanceMaker {
  SurvivalChance::Maker make;
};

}  // namespace

SurvivalChance::Maker& SurvivalChance::Of(engine::World& world) {
  return world.Local<ChanceMaker>().make;
}
