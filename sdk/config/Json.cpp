/*
 * Reads JSON values into plain C++ members and tolerates unexpected types: each overload converts
 * the forms it knows and otherwise leaves the target as it was, so a default set beforehand
 * survives. The integer overloads share one range-checked template, and numbers held in texts go
 * through the Parse functions. Parsing a whole text is left to the engine's bounded parser.
 */
#include "sdk/config/Json.h"

#include <cmath>
#include <limits>

namespace zorvat::json {

namespace {
template <class Int>
void ReadInteger(const Json& in, Int& out) {
  if (in.is_number_integer()) {
    // Unsigned values are tested on their own because one above the int64_t maximum would change
    // in get<int64_t>. For int, 3000000000 fails the test and out keeps its value.
    if (in.is_number_unsigned()) {
      auto value = in.get<uint64_t>();
      if (value <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) out = static_cast<Int>(value);
      return;
    }
    auto value = in.get<int64_t>();
    if (value >= std::numeric_limits<Int>::min() && value <= std::numeric_limits<Int>::max()) out = static_cast<Int>(value);
  } else if (in.is_number_float()) {
    double value = in.get<double>();
    // The bounds are powers of two, exact as doubles; the largest value is not (2^63 - 1 rounds up
    // to 2^63, whose conversion is undefined), so the upper test is strict.
    constexpr double kLimit = static_cast<double>(uint64_t{1} << std::numeric_limits<Int>::digits);
    // Takes whole numbers only: 5.0 gives 5, while 5.5 is ignored. NaN fails the first comparison
    // and infinity one of the bounds.
    if (std::trunc(value) == value && value >= -kLimit && value < kLimit) {
      out = static_cast<Int>(value);
    }
  } else if (in.is_string()) {
    if constexpr (sizeof(Int) == sizeof(int64_t)) {
      if (auto value = ParseInt64(in.get_ref<const std::string&>())) out = *value;
    } else {
      if (auto value = ParseInt(in.get_ref<const std::string&>())) out = *value;
    }
  }
}
}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* reason, size_t maxBytes) {
  return engine::ParseBoundedJson<Json>(text, maxBytes, reason);
}

Json ParseJsonOrThrow(std::string_view text, size_t maxBytes) {
  return engine::ParseBoundedJsonOrThrow<Json>(text, maxBytes);
}

void Read(const Json& in, std::string& out) {
  if (in.is_null()) return;
  // Other types are kept as their JSON text: 12 becomes "12", true becomes "true", and an object
  // its compact form.
  out = in.is_string() ? in.get<std::string>() : in.dump();
}

void Read(const Json& in, int& out) { ReadInteger(in, out); }
void Read(const Json& in, int64_t& out) { ReadInteger(in, out); }

void Read(const Json& in, double& out) {
  if (in.is_number()) {
    out = in.get<double>();
  } else if (in.is_string()) {
    if (auto value = ParseDouble(in.get_ref<const std::string&>())) out = *value;
  }
}

void Read(const Json& in, float& out) {
  // Starting from the present value means an unusable input writes the same float back.
  double value = out;
  Read(in, value);
  out = static_cast<float>(value);
}

void Read(const Json& in, bool& out) {
  if (in.is_boolean()) {
    out = in.get<bool>();
  } else if (in.is_number()) {
    double value = in.get<double>();
    // A number such as 2 or 0.5 matches neither test and leaves out unchanged.
    if (value == 1) out = true;
    if (value == 0) out = false;
  } else if (in.is_string()) {
    const auto& text = in.get_ref<const std::string&>();
    if (text == "true" || text == "True") out = true;
    else if (text == "false" || text == "False") out = false;
    else if (auto value = ParseInt(text); value == 1 || value == 0) out = *value == 1;
  }
}

void Read(const Json& in, std::map<std::string, std::string>& out) {
  if (!in.is_object()) return;
  // Filled aside and moved in at the end, so an object replaces the whole map and earlier keys do
  // not linger.
  std::map<std::string, std::string> values;
  for (auto& [key, value] : in.items()) {
    // Must come before values[key], which would create an empty entry for the null member.
    if (value.is_null()) continue;
    Read(value, values[key]);
  }
  out = std::move(values);
}

}  // namespace zorvat::json
