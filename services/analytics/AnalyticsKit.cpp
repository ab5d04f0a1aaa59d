/*
 * Logs an analytics event as its name and parameter count; the parameters' own names and values
 * are left out.
 */
#include "services/analytics/AnalyticsKit.h"

#include "engine/core/log/Logger.h"

namespace services {

void DesktopAnalyticsKit::LogEvent(std::string_view name, const std::vector<KitParameter>& parameters) {
  engine::Log::Info("analytics kit (desktop): " + std::string(name) + " with " + std::to_string(parameters.size()) +
                    " parameters");
}

}  // namespace services
