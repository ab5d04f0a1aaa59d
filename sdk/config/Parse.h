#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvat {

// Locale-free number reading for remote and stored texts. Blanks around the number and one leading
// "+" or "-" are allowed; anything else, an empty text or a value out of range reads as absent.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// Takes "." as the decimal point and an exponent; no infinities, NaN or hexadecimal.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace zorvat
