/*
 * Parses text in one pass: trims both ends, takes one sign, then builds the number digit by digit
 * and gives up at the first character that does not fit.
 */
#include "minigames/aimed/ThreePointContest/SwipeSetting.h"

#include <cstdint>

namespace Basketball::ThreePointContest {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::optional<int32_t> ParseStrictInt(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // Catches empty text, white space alone and a lone sign.
  if (begin == end) return std::nullopt;
  // Accumulated as a magnitude; the most negative value is one more than the most positive.
  const int64_t limit = negative ? int64_t{INT32_MAX} + 1 : int64_t{INT32_MAX};
  int64_t magnitude = 0;
  for (size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // Checking after each digit keeps the 64-bit sum from overflowing. "-2147483648" passes,
    // "2147483648" does not.
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace Basketball::ThreePointContest
