#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zorvat {

// One entry of an event's data map. Numbers are written in the classic locale whatever the process
// locale: doubles with at most 15 significant digits, singles with 7 ("1E+20", "1E-05", "0.3").
struct EventParameter {
  std::string Key;
  std::string Value;

  EventParameter(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
  EventParameter(std::string key, const char* value) : Key(std::move(key)), Value(value ? value : "") {}
  EventParameter(std::string key, int value);
  EventParameter(std::string key, int64_t value);
  EventParameter(std::string key, double value);
  EventParameter(std::string key, float value);
  EventParameter(std::string key, bool value) = delete;  // flags are written "1"/"0" by the caller

  static std::string FormatDouble(double value);
  static std::string FormatSingle(float value);
};

// A typed extra of the level and generic events; bools are written "True"/"False".
using ExtraValue = std::variant<int, int64_t, float, double, bool, std::string>;
// In the caller's order.
using ExtraParams = std::vector<std::pair<std::string, ExtraValue>>;

std::string ExtraText(const ExtraValue& value);

}  // namespace zorvat
