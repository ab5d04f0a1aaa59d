/*
 * Turns ad unit types into names, unescapes line breaks in configured text and draws random
 * numbers.
 */
#include "sdk/config/StringUtils.h"

#include "engine/core/random/Random.h"

namespace zorvat {

std::string StringUtils::GetAdType(AdUnitType type) {
  switch (type) {
    case AdUnitType::Banner: return "banner";
    case AdUnitType::Interstitial: return "interstitial";
    case AdUnitType::Rewarded: return "rewarded";
  }
  return "";
}

namespace {
// Copies the text between matches and continues behind each match, so inserted text is not
// searched again. `from` must not be empty, or the position would never advance.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  for (size_t found; (found = text.find(from, at)) != std::string::npos; at = found + from.size()) {
    out.append(text, at, found - at).append(to);
  }
  return out.append(text, at, std::string::npos);
}
}  // namespace

std::string StringUtils::GetValueOrOriginal(const std::string& value, const std::string& original) {
  if (value.empty()) return original;
  // The first pass handles line feeds and the second carriage returns, so the six characters
  // a\r\nb become a, CR, LF, b.
  return ReplaceAll(ReplaceAll(value, "\\n", "\n"), "\\r", "\r");
}

int RandomUtils::GetRandomNumber() { return engine::Random::Range(10000000, 100000000); }

}  // namespace zorvat
