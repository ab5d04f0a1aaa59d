#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/remote/RemoteReaders.h"

namespace Basketball::ThreePointContest {

// The remote key that picks the touch mode ("0": hold, any other integer: swipe) and its default.
inline constexpr const char* SWIPE_REMOTE_KEY = "point3_swipe";
inline constexpr const char* SWIPE_REMOTE_DEFAULT = "0";

// A strict integer: optional surrounding white space, an optional sign, decimal digits, within
// 32 bits. Anything else (empty, a fraction, group commas, too large) gives none.
inline std::optional<int32_t> ParseStrictInt(std::string_view text) { return shell::ParseStrictInt32(text); }

}  // namespace Basketball::ThreePointContest
