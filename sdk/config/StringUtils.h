#pragma once
#include <string>

#include "sdk/config/AdTypes.h"

namespace zorvat {

struct StringUtils {
  // "banner", "interstitial", "rewarded"; empty for any other value.
  static std::string GetAdType(AdUnitType type);
  // `original` when `value` is empty; otherwise `value` with the two-character sequences \n and \r
  // turned into a line feed and a carriage return.
  static std::string GetValueOrOriginal(const std::string& value, const std::string& original);
};

struct RandomUtils {
  // Eight decimal digits: 10000000 up to but excluding 100000000.
  static int GetRandomNumber();
};

}  // namespace zorvat
