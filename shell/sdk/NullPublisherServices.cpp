/*
 * Logs one line per publisher call and keeps no state, so the calls can come in any order. A
 * rewarded request is answered before the call returns; the other callbacks are left unnamed and
 * dropped, so game flow must not wait on them.
 */
#include "shell/sdk/NullPublisherServices.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/log/Logger.h"

namespace shell {

namespace {
const char* StatusName(LevelStatus status) {
  switch (status) {
    case LevelStatus::Fail: return "Fail";
    case LevelStatus::Success: return "Success";
    case LevelStatus::Start: return "Start";
  }
  // Reached by a value outside the enum, such as a cast integer; the event is still logged, with
  // "?" as its status.
  return "?";
}
}  // namespace

void NullPublisherServices::Init() { engine::Log::Info("publisher services (none): Init"); }

void NullPublisherServices::ShowInterstitial(std::function<void()>, bool ignoreConditions) {
  engine::Log::Info(std::string("publisher services (none): no interstitial") +
                    (ignoreConditions ? " (conditions ignored)" : ""));
}

void NullPublisherServices::ShowRewardedVideo(std::function<void(bool)> onComplete, std::string rewardedPlace) {
  engine::Log::Info("publisher services (none): no rewarded video for '" + rewardedPlace + "'");
  // The answer comes on the caller's stack, so the caller must be ready for it before it asks. An
  // empty callback is skipped, since calling an empty std::function throws.
  if (onComplete) onComplete(false);
}

void NullPublisherServices::ShowBanner(std::function<void(float)>) {
  engine::Log::Info("publisher services (none): no banner");
}

void NullPublisherServices::HideBanner() { engine::Log::Info("publisher services (none): HideBanner"); }

void NullPublisherServices::DestroyBanner() { engine::Log::Info("publisher services (none): DestroyBanner"); }

void NullPublisherServices::AddAdsRequestedHandler(std::function<void()>) {
  // No ad units are ever set up, so the notice never comes.
  engine::Log::Info("publisher services (none): ads-requested handler kept out");
}

void NullPublisherServices::ActivateSettingsPanel() {
  engine::Log::Info("publisher services (none): no consent settings panel");
}

void NullPublisherServices::LogLevelEvent(int32_t progress, std::string level, LevelStatus status,
                                          std::optional<double>, LevelEventParams) {
  // Written into a line on the stack: a level's start, fail and win log without allocating.
  char line[256];
  const int n = std::snprintf(line, sizeof line, "publisher services (none): level event %s level '%s' progress %d",
                              StatusName(status), level.c_str(), static_cast<int>(progress));
  // snprintf returns the length the whole text needs, without the terminator, or a negative number
  // on failure. A result of 255 still fits the 256 bytes; 256 or more means the text was cut.
  if (n >= 0 && static_cast<size_t>(n) < sizeof line) {
    engine::Log::Info(std::string_view(line, static_cast<size_t>(n)));
    return;
  }
  // Long level names land here and are logged whole, at the cost of building strings.
  engine::Log::Info("publisher services (none): level event " + std::string(StatusName(status)) + " level '" +
                    level + "' progress " + std::to_string(progress));
}

}  // namespace shell
