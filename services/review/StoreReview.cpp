/*
 * Answers review calls without contacting a store. The desktop class posts each answer to the main
 * thread, so the caller gets it in a later frame, while the fake keeps the callbacks until
 * Answer() runs them with the scripted codes. Only a successful request yields a ReviewInfo to
 * launch with.
 */
#include "services/review/StoreReview.h"

#include "engine/core/dispatch/MainThread.h"
#include "engine/core/log/Logger.h"

namespace services {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

void DesktopStoreReview::RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> onDone) {
  engine::MainThread::Post([onDone = std::move(onDone)] {
    if (onDone) onDone(ReviewErrorCode::NoError, ReviewInfo{"desktop"});
  });
}

void DesktopStoreReview::LaunchReviewFlow(const ReviewInfo&, std::function<void(ReviewErrorCode)> onDone) {
  engine::Log::Info("store review (desktop): the review flow would open here");
  engine::MainThread::Post([onDone = std::move(onDone)] {
    if (onDone) onDone(ReviewErrorCode::NoError);
  });
}

int FakeStoreReview::Answer() {
  // The lists are emptied before any callback runs, so a call made from inside a callback waits
  // for the next Answer() and does not disturb these loops.
  auto requests = std::move(pendingRequests_);
  auto launches = std::move(pendingLaunches_);
  pendingRequests_.clear();
  pendingLaunches_.clear();
  for (auto& done : requests) {
    if (requestResult == ReviewErrorCode::NoError) {
      // The member counts requests made so far, and "this->" is needed because the local list
      // hides it. Two requests answered together both get "fake-2".
      done(requestResult, ReviewInfo{"fake-" + std::to_string(this->requests)});
    } else {
      done(requestResult, std::nullopt);
    }
  }
  for (auto& done : launches) done(launchResult);
  return static_cast<int>(requests.size() + launches.size());
}

}  // namespace services
