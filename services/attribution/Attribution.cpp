/*
 * Imitates an attribution kit by logging each call and posting success reports to the main thread,
 * so no handler runs inside the call that caused it. The failure and attribution-changed handlers
 * are stored but not called here.
 */
#include "services/attribution/Attribution.h"

#include "engine/core/dispatch/MainThread.h"
#include "engine/core/log/Logger.h"

namespace services {

void DesktopAttribution::Start(AttributionConfig config) {
  config_ = std::move(config);
  started_ = true;
  engine::Log::Info("attribution (desktop): started");
  if (config_.onSessionSuccess) {
    engine::MainThread::Post([this] {
      AttributionReport report{"desktop session"};
      // Checked again because another Start may have replaced config_ since the task was posted.
      if (config_.onSessionSuccess) config_.onSessionSuccess(&report);
    });
  }
}

void DesktopAttribution::TrackAdRevenue(const std::string& source, const std::string& impressionJson) {
  engine::Log::Info("attribution (desktop): ad revenue from " + source + ", " +
                    std::to_string(impressionJson.size()) + " characters");
}

void DesktopAttribution::TrackEvent(const AttributionEvent& event) {
  engine::Log::Info("attribution (desktop): event " + event.token);
  // An event tracked before Start is logged but gets no report.
  if (started_ && config_.onEventSuccess) {
    engine::MainThread::Post([this] {
      AttributionReport report{"desktop event"};
      if (config_.onEventSuccess) config_.onEventSuccess(&report);
    });
  }
}

}  // namespace services
