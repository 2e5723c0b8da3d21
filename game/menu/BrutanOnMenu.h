// The menu portrait that keeps flashing to a random enemy picture with a switch sound.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class Image;
}  // namespace engine

class BrutanOnMenu : public engine::Component {
 public:
  engine::AudioSource* SwitchBrut = nullptr;
  float TimeSwitchMin = 0;
  float TimeSwitchMax = 0;
  // How long an enemy picture stays.
  float TimeSwitchDelay = 0;
  engine::Image* Brutan = nullptr;
  std::string DefaultBrutan;
  std::vector<std::string> BrutanEnemies;

  // Each enable starts the flashing anew; a disable stops it where it is.
  void OnEnable() override;

 private:
  engine::Routine TurnEnemyBrut();
};
