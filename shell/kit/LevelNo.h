#pragma once

namespace Basketball::Base {

// The one-based level for an active level index: index + 1, or 1 when that falls outside
// 1…levelCount (the shell's −1 for "no level", and counters past the designed levels, replay the first).
constexpr int OneBasedLevelNo(int activeLevel, int levelCount) {
  const int no = activeLevel + 1;
  return no <= 0 || no > levelCount ? 1 : no;
}

}  // namespace Basketball::Base
