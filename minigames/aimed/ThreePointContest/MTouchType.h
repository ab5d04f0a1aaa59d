#pragma once
#include <cstdint>

namespace Basketball::ThreePointContest {

// How the player sets the power of a shot: hold a finger down (the bar rises and falls) or swipe.
enum class MTouchType : int32_t { HoldAndRelease = 0, Swipe = 1 };

}  // namespace Basketball::ThreePointContest
