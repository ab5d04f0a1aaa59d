#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/remote/RemoteConfigs.h"

// Lenient readers over the remote table (the ones `GameMaster` forwards to) and the one number
// format every remote text is read in, whatever the process locale:
//   optional white space, an optional '+' or '-', digits with ',' allowed only between digits of the
//   integer part, an optional '.' fraction, an optional exponent, optional white space.
//   No hex, "nan" or "inf".
namespace shell {

// The value's text form (an empty text included) when the key is present, else `defaultValue`.
// An int reads as decimal, a float as its shortest round-trip form with '.'.
std::string GetRemoteValue(const RemoteConfigs& table, std::string_view key, std::string_view defaultValue);
// An int as it is; a float rounded half to even; text read as an integer, else as a number rounded
// half to even. Anything unreadable, outside int32 or not finite gives `defaultValue`.
int32_t GetRemoteIntValue(const RemoteConfigs& table, std::string_view key, int32_t defaultValue);
// An int converted, a float as it is, text read as a number; anything unreadable or not finite
// gives `defaultValue`.
float GetRemoteFloatValue(const RemoteConfigs& table, std::string_view key, float defaultValue);

// The same over the current world's table.
std::string GetRemoteValue(std::string_view key, std::string_view defaultValue);
int32_t GetRemoteIntValue(std::string_view key, int32_t defaultValue);
float GetRemoteFloatValue(std::string_view key, float defaultValue);

// Strict readers for mini-games that read a remote text themselves.
// An integer text: white space, sign, digits (group commas allowed); no fraction, no exponent.
std::optional<int32_t> ParseRemoteInt(std::string_view text);
// Any number of the format above, as a finite float.
std::optional<float> ParseRemoteFloat(std::string_view text);
// Any number of the format above, as a finite double.
std::optional<double> ParseRemoteNumber(std::string_view text);
// Digits only: white space, one optional sign, decimal digits within the type; no group commas,
// fraction or exponent.
std::optional<int32_t> ParseStrictInt32(std::string_view text);
std::optional<int64_t> ParseStrictInt64(std::string_view text);
// The text without surrounding white space.
std::string_view TrimSpace(std::string_view text);
// Half to even; absent outside int32 or when not finite.
std::optional<int32_t> RoundToInt32(double value);

// Text forms used by GetRemoteValue.
std::string FormatRemoteValue(const RemoteValue& value);

}  // namespace shell
