/*
 * Turns numbers and typed extras into the text that an event's data map holds. Integers go through
 * to_string, while floating-point values share one formatter whose output does not depend on the
 * process locale. ExtraText uses the same formatters, so a numeric extra reads like a parameter
 * built from that number.
 */
#include "sdk/analytics/events/EventParameter.h"

#include <charconv>

namespace zorvat {
namespace {

// printf's "%.<n>G" without the locale: to_chars writes the general form, we upper-case the exponent.
std::string General(double value, int precision) {
  char buffer[64];
  // At most 15 significant digits plus sign, point and exponent fit easily into 64 characters.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
  if (error != std::errc()) return "0";
  std::string text(buffer, end);
  // Neither "inf" nor "nan" contains an 'e', so the comparisons below still match after this loop.
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  if (text == "inf") return "Infinity";
  if (text == "-inf") return "-Infinity";
  if (text == "nan" || text == "-nan") return "NaN";
  return text;
}

}  // namespace

EventParameter::EventParameter(std::string key, int value) : Key(std::move(key)), Value(std::to_string(value)) {}
EventParameter::EventParameter(std::string key, int64_t value) : Key(std::move(key)), Value(std::to_string(value)) {}
EventParameter::EventParameter(std::string key, double value) : Key(std::move(key)), Value(FormatDouble(value)) {}
EventParameter::EventParameter(std::string key, float value) : Key(std::move(key)), Value(FormatSingle(value)) {}

std::string EventParameter::FormatDouble(double value) { return General(value, 15); }
// Widening 0.1f gives about 0.10000000149; cutting to 7 digits brings back "0.1".
std::string EventParameter::FormatSingle(float value) { return General(static_cast<double>(value), 7); }

std::string ExtraText(const ExtraValue& value) {
  struct Visitor {
    std::string operator()(int v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return EventParameter::FormatSingle(v); }
    std::string operator()(double v) const { return EventParameter::FormatDouble(v); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace zorvat
