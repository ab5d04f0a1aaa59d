/*
 * Turns a stepback configuration into JSON text and passes it to the Android waterfall class,
 * provided it carries no error code.
 */
#include "sdk/ads/StepbackHandOff.h"

#include "sdk/config/Json.h"
#include "sdk/config/Log.h"
#include "services/Kits.h"

namespace zorvat {

std::string StepbackConfigJson(const StepbackConfig& config) { return json::ToJsonText(config); }

bool HandOffStepbackConfig(const StepbackConfig& config, bool forceLogLevel) {
  std::string text = StepbackConfigJson(config);
  // Logged before the error check, so a configuration that is turned down can still be read in the
  // log.
  Log::Debug("Stepback config: " + text, "HandOffStepbackConfig");
  if (config.ErrorCode != 0) {
    Log::Info("Stepback config not used, error code " + ToText(config.ErrorCode), "HandOffStepbackConfig");
    return false;
  }
  services::Kits::Current().Android().InitWaterfallConfiguration(text, forceLogLevel);
  return true;
}

}  // namespace zorvat
