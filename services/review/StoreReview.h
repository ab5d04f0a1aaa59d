#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };

// The code's name as the store's review client spells it, for log lines.
const char* ReviewErrorCodeName(ReviewErrorCode code);

// The store's handle for one review flow.
struct ReviewInfo {
  std::string token;
};

// The store's in-app review. Both calls answer later, on the main thread.
class StoreReview {
 public:
  virtual ~StoreReview() = default;
  virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> onDone) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> onDone) = 0;
};

// Logs the request and reports success in a later frame.
class DesktopStoreReview : public StoreReview {
 public:
  void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> onDone) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> onDone) override;
};

// Scripted: Answer() finishes every pending call with the scripted codes.
class FakeStoreReview : public StoreReview {
 public:
  void RequestReviewFlow(std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)> onDone) override {
    ++requests;
    pendingRequests_.push_back(std::move(onDone));
  }
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewErrorCode)> onDone) override {
    launched.push_back(info);
    pendingLaunches_.push_back(std::move(onDone));
  }
  int Answer();

  ReviewErrorCode requestResult = ReviewErrorCode::NoError;
  ReviewErrorCode launchResult = ReviewErrorCode::NoError;
  int requests = 0;
  std::vector<ReviewInfo> launched;

 private:
  std::vector<std::function<void(ReviewErrorCode, std::optional<ReviewInfo>)>> pendingRequests_;
  std::vector<std::function<void(ReviewErrorCode)>> pendingLaunches_;
};

}  // namespace services
