// A whole number handed to a presenter to draw.
#pragma once

#include <cstdint>

namespace Dto {

struct IntNumberDto {
  std::int32_t value = 0;
};

}  // namespace Dto
