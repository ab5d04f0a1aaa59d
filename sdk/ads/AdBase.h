#pragma once
#include <functional>
#include <string>

#include "engine/core/routine/Routine.h"

namespace zorvat {

// Root of the three ad formats: the unit, the loaded flag and the logarithmic back-off.
class AdBase {
 public:
  AdBase(std::string adUnit, bool autoFetch);
  virtual ~AdBase();
  AdBase(const AdBase&) = delete;
  AdBase& operator=(const AdBase&) = delete;

  virtual void Request() {}

  const std::string& AdUnit() const { return _adUnit; }
  int RetryCount() const { return _retryCount; }
  bool BackoffRunning() const { return _runner.IsValid(); }

  std::function<void()> OnAdLoaded;
  std::function<void()> OnAdFailed;

 protected:
  // Waits ln(retries + 1) scaled seconds, then requests; the first request goes out inside this call.
  void StartBackoff();
  void ResetBackoff();

  bool _autoFetch;
  std::string _adUnit;
  bool _isLoaded = false;
  int _retryCount = 0;
  engine::RoutineHandle _runner;

 private:
  engine::Routine Backoff(float seconds);
  void EndRunner();
};

}  // namespace zorvat
