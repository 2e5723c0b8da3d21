// The filters a sound passes through on its way from its place to the ear (Treatment): the walls between
// the office and a camera's room take its highs and some of its body, the monitor's small speaker has no
// lows and rattles a little when pushed. Run once over a made sound's samples.
#pragma once

#include <cstdint>
#include <vector>

#include "frontends/sound/SoundStage.h"

namespace sound {

void Treat(std::vector<std::int16_t>& samples, int sampleRate, Treatment treatment);

}  // namespace sound
