/*
 * Chooses the JSON key for the kit-events flag, falling back to a fixed name.
 */
#include "sdk/config/StepbackConfig.h"

#include "sdk/config/Settings.h"

namespace zorvat {

std::string StepbackKitEventsKey() {
  const std::string& key = Settings::Instance().StepbackKitEventsKey;
  return key.empty() ? "send_kit_events" : key;
}

}  // namespace zorvat
