#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvat::base64 {

// Standard alphabet with "+" and "/", "=" fill, no line breaks.
std::string Encode(std::span<const uint8_t> bytes);
// Strict: the length is a multiple of 4, fill only at the end, no blanks or other characters, and the
// unused bits of the last character are zero. Absent for anything else.
std::optional<std::vector<uint8_t>> Decode(std::string_view text);

}  // namespace zorvat::base64
