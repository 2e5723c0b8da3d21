// A real number handed to a presenter to draw.
#pragma once

namespace Dto {

struct FloatNumberDto {
  float value = 0;
};

}  // namespace Dto
