#pragma once
#include <string>

#include "sdk/config/StepbackConfig.h"

namespace zorvat {

// The stepback configuration as the waterfall class takes it: all 35 keys in table order.
std::string StepbackConfigJson(const StepbackConfig& config);
// Logs the configuration and, only for error code 0, hands it to the Android waterfall class.
// True when it was handed over.
bool HandOffStepbackConfig(const StepbackConfig& config, bool forceLogLevel);

}  // namespace zorvat
