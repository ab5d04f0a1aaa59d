#include "template/services/AnalyticsModule.h"

#include <cstdlib>

namespace PlayframeNamespace {

namespace {
// At least two digits, the sign in front of the padding ("-05").
std::string TwoDigits(int value) {
  const long long magnitude = std::llabs(static_cast<long long>(value));
  std::string digits = std::to_string(magnitude);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}
}  // namespace

std::string AnalyticsModule::Progression01(int progression01) { return "level_" + TwoDigits(progression01); }
std::string AnalyticsModule::Progression02(int progression02) { return "checkpoint_" + TwoDigits(progression02); }

}  // namespace PlayframeNamespace
