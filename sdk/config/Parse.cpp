/*
 * Trims blanks, takes off one sign, has std::from_chars read the unsigned rest, and applies the
 * sign last. A result counts only when the whole remaining text was consumed, so "12px" reads as
 * absent and not as 12.
 */
#include "sdk/config/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace zorvat {

namespace {
std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// Splits off one sign; false when what follows does not start with a digit or a point.
bool SplitSign(std::string_view& text, bool& negative) {
  negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  // Checking the next character rejects a second sign: in "--5" the remaining "-5" would otherwise
  // be accepted by the floating-point from_chars and negated to 5.
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.');
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
  text = Trim(text);
  bool negative;
  // SplitSign lets a leading point through for ParseDouble, so integers refuse it here. Its
  // success also guarantees that text[0] exists.
  if (!SplitSign(text, negative) || text[0] == '.') return std::nullopt;
  // Read the magnitude as unsigned so that the most negative value still fits.
  uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  using Limits = std::numeric_limits<Int>;
  if (negative) {
    // The negative side reaches one further: for int, "-2147483648" has the magnitude 2147483648,
    // which is the maximum plus one and still passes.
    if (magnitude > static_cast<uint64_t>(Limits::max()) + 1) return std::nullopt;
    // Taking one off before the conversion keeps a magnitude of 2^63 within int64_t; the last - 1
    // puts it back. For "-0" the subtraction wraps round, converts to -1, and the result is still
    // 0.
    return static_cast<Int>(-static_cast<int64_t>(magnitude - 1) - 1);
  }
  if (magnitude > static_cast<uint64_t>(Limits::max())) return std::nullopt;
  return static_cast<Int>(magnitude);
}
}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseInteger<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  text = Trim(text);
  bool negative;
  if (!SplitSign(text, negative)) return std::nullopt;
  for (char c : text) {
    bool allowed = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    if (!allowed) return std::nullopt;
  }
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // An overflowing text such as "1e999" sets error and so reads as absent.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace zorvat
