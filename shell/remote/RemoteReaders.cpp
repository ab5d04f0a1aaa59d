/*
 * Turns stored remote values into text, integers or floats, with the caller's default for what
 * cannot be read. Text goes through Scan, which checks the format and writes a reduced copy that
 * std::from_chars can read; from_chars ignores the locale, so the result does not vary with it.
 * The getters without a table argument pass the current world's table to those that take one. The
 * strict integer readers at the end bypass Scan and so refuse group commas.
 */
#include "shell/remote/RemoteReaders.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace shell {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One number of the remote format, checked and reduced to what std::from_chars reads: no white
// space, no '+', no group commas.
struct NumberText {
  // Also holds the '.', the 'e' and the exponent's sign when present; group commas and a leading
  // '+' are left out.
  std::string digits;  // sign included when negative
  bool negative = false;
  bool integral = true;  // no fraction mark and no exponent
  // Power of ten of the leading significant digit (for telling underflow from overflow); absent
  // when every digit is zero.
  std::optional<long long> magnitude;
};

// Reads left to right: sign, integer part, fraction, exponent, and then the text must be used up.
// For " 1,234.5 " it yields digits "1234.5", integral false and magnitude 3. It judges the form
// alone; whether the number fits a type is left to the callers.
std::optional<NumberText> Scan(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n && IsSpace(text[i])) ++i;
  while (n > i && IsSpace(text[n - 1])) --n;
  NumberText out;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    out.negative = text[i] == '-';
    ++i;
  }
  if (out.negative) out.digits.push_back('-');

  long long intDigits = 0;       // significant integer digits (leading zeros dropped)
  long long zerosAfterMark = 0;  // fraction zeros before the first significant digit
  bool anyDigit = false, significant = false;
  // A comma needs a digit on both sides, but groups need not have three digits, so "2,5" reads as
  // 25 while "1,,0" is refused.
  for (; i < n; ++i) {
    char c = text[i];
    if (IsDigit(c)) {
      anyDigit = true;
      if (c != '0') significant = true;
      if (significant) ++intDigits;
      out.digits.push_back(c);
    } else if (c == ',') {
      // A group comma sits between two digits of the integer part.
      if (i == 0 || !IsDigit(text[i - 1]) || i + 1 >= n || !IsDigit(text[i + 1])) return std::nullopt;
    } else {
      break;
    }
  }
  if (i < n && text[i] == '.') {
    out.integral = false;
    out.digits.push_back('.');
    for (++i; i < n && IsDigit(text[i]); ++i) {
      anyDigit = true;
      if (text[i] != '0' && !significant) significant = true;
      if (!significant) ++zerosAfterMark;
      out.digits.push_back(text[i]);
    }
  }
  // Refuses a lone sign or a lone '.', and also "e5", which has an exponent but no digits before
  // it.
  if (!anyDigit) return std::nullopt;
  long long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    out.integral = false;
    out.digits.push_back('e');
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      out.digits.push_back(text[i]);
      ++i;
    }
    size_t first = i;
    for (; i < n && IsDigit(text[i]); ++i) {
      // Stops growing at a billion, so a very long exponent cannot overflow the long long. The
      // full exponent still goes into digits, and the capped value is good enough to give the
      // magnitude its sign.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
      out.digits.push_back(text[i]);
    }
    if (i == first) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return std::nullopt;
  // "1234" gives 4 - 1 = 3, and "0.05" gives -(1 + 1) = -2. The exponent is then added, so "1e-60"
  // gives -60.
  if (significant) out.magnitude = (intDigits > 0 ? intDigits - 1 : -(zerosAfterMark + 1)) + exponent;
  return out;
}

// from_chars reports the same error for too large and too small, so the sign of the magnitude
// tells them apart. As a float, "1e-60" becomes 0 and "1e39" is refused.
template <class Real>
std::optional<Real> ToReal(const NumberText& number) {
  Real value{};
  const char* begin = number.digits.data();
  const char* end = begin + number.digits.size();
  auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large to hold is unreadable.
    if (number.magnitude && *number.magnitude < 0) return number.negative ? -Real(0) : Real(0);
    return std::nullopt;
  }
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> ParseRemoteInt(std::string_view text) {
  std::optional<NumberText> number = Scan(text);
  // The form decides, not the value: "1.0" and "1e3" are refused here although they are whole
  // numbers.
  if (!number || !number->integral) return std::nullopt;
  int32_t value = 0;
  const char* begin = number->digits.data();
  const char* end = begin + number->digits.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> ParseRemoteNumber(std::string_view text) {
  std::optional<NumberText> number = Scan(text);
  if (!number) return std::nullopt;
  return ToReal<double>(*number);
}

std::optional<float> ParseRemoteFloat(std::string_view text) {
  std::optional<NumberText> number = Scan(text);
  if (!number) return std::nullopt;
  return ToReal<float>(*number);
}

std::optional<int32_t> RoundToInt32(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  double floor = std::floor(value);
  double rest = value - floor;
  // floor rounds toward minus infinity, so rest lies in 0 to 1 for negative values too. On a tie
  // the even neighbour wins: 2.5 stays at 2, 3.5 goes to 4, and -2.5 has floor -3, which is odd,
  // so it goes to -2.
  double rounded = rest > 0.5 ? floor + 1 : rest < 0.5 ? floor : (std::fmod(floor, 2.0) == 0 ? floor : floor + 1);
  // The range is tested after rounding and before the cast, because casting a double outside int32
  // is undefined. Both limits are exact as doubles.
  if (rounded < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(rounded);
}

std::string FormatRemoteValue(const RemoteValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  char buffer[64];
  std::to_chars_result result{};
  if (const auto* number = std::get_if<int32_t>(&value)) {
    result = std::to_chars(buffer, buffer + sizeof buffer, *number);
  } else {
    result = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
  }
  // to_chars writes no terminating zero, so the length comes from result.ptr.
  return std::string(buffer, result.ptr);
}

std::string GetRemoteValue(const RemoteConfigs& table, std::string_view key, std::string_view defaultValue) {
  const RemoteValue* value = table.Find(key);
  return value ? FormatRemoteValue(*value) : std::string(defaultValue);
}

int32_t GetRemoteIntValue(const RemoteConfigs& table, std::string_view key, int32_t defaultValue) {
  const RemoteValue* value = table.Find(key);
  if (!value) return defaultValue;
  if (const auto* number = std::get_if<int32_t>(value)) return *number;
  if (const auto* real = std::get_if<float>(value)) return RoundToInt32(*real).value_or(defaultValue);
  const std::string& text = std::get<std::string>(*value);
  // Whole numbers are tried first; the second reading takes fractions and exponents, so "1e3"
  // gives 1000. "2147483648" fails the first reading, passes the second and is then refused by
  // RoundToInt32, which leaves the default.
  if (std::optional<int32_t> whole = ParseRemoteInt(text)) return *whole;
  if (std::optional<double> real = ParseRemoteNumber(text)) return RoundToInt32(*real).value_or(defaultValue);
  return defaultValue;
}

float GetRemoteFloatValue(const RemoteConfigs& table, std::string_view key, float defaultValue) {
  const RemoteValue* value = table.Find(key);
  if (!value) return defaultValue;
  if (const auto* number = std::get_if<int32_t>(value)) return static_cast<float>(*number);
  // The text reader refuses "inf" and "nan", and this check treats a stored float the same way.
  if (const auto* real = std::get_if<float>(value)) return std::isfinite(*real) ? *real : defaultValue;
  return ParseRemoteFloat(std::get<std::string>(*value)).value_or(defaultValue);
}

std::string GetRemoteValue(std::string_view key, std::string_view defaultValue) {
  return GetRemoteValue(RemoteConfigs::Current(), key, defaultValue);
}

int32_t GetRemoteIntValue(std::string_view key, int32_t defaultValue) {
  return GetRemoteIntValue(RemoteConfigs::Current(), key, defaultValue);
}

float GetRemoteFloatValue(std::string_view key, float defaultValue) {
  return GetRemoteFloatValue(RemoteConfigs::Current(), key, defaultValue);
}

std::string_view TrimSpace(std::string_view text) {
  size_t i = 0, n = text.size();
  while (i < n && IsSpace(text[i])) ++i;
  while (n > i && IsSpace(text[n - 1])) --n;
  return text.substr(i, n - i);
}

namespace {
// from_chars accepts no leading '+', so it is removed first. The end check then refuses whatever
// follows the digits, such as a comma, a fraction or an exponent.
template <class Int>
std::optional<Int> ParseStrictInteger(std::string_view text) {
  text = TrimSpace(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || !IsDigit(digits.front())) return std::nullopt;
  Int value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<int32_t> ParseStrictInt32(std::string_view text) { return ParseStrictInteger<int32_t>(text); }
std::optional<int64_t> ParseStrictInt64(std::string_view text) { return ParseStrictInteger<int64_t>(text); }

}  // namespace shell
