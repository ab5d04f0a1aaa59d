#pragma once
#include <cstdint>

namespace Basketball::PathMaster {

// The colour of a runner and of its target.
enum class ColorEnum : int32_t { BLUE = 0, RED = 1, GREEN = 2, YELLOW = 3 };

}  // namespace Basketball::PathMaster
