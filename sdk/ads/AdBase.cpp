#include "sdk/ads/AdBase.h"

#include <cmath>

#include "engine/core/routine/Waits.h"
#include "sdk/config/Log.h"
#include "sdk/config/SequenceRunner.h"

namespace zorvat {

AdBase::AdBase(std::string adUnit, bool autoFetch) : _autoFetch(autoFetch), _adUnit(std::move(adUnit)) {}

AdBase::~AdBase() { EndRunner(); }

void AdBase::EndRunner() {
  if (!_runner.IsValid()) return;
  // Only a living runner can hold the sequence; never make one while the world shuts down.
  if (SequenceRunner* runner = SequenceRunner::Registered()) runner->End(_runner);
  _runner = {};
}

void AdBase::StartBackoff() {
  // An older back-off left running would send a second request for this object later.
  EndRunner();
  float delay = static_cast<float>(std::log(static_cast<double>(_retryCount) + 1.0));
  if (delay <= 0) {
    // No wait: the request goes out within this call, so no sequence is kept.
    Log::Debug("Requesting ad " + _adUnit, "Backoff");
    Request();
    return;
  }
  if (SequenceRunner* runner = SequenceRunner::Instance()) _runner = runner->Begin(Backoff(delay));
}

void AdBase::ResetBackoff() {
  EndRunner();
  _retryCount = 0;
}

engine::Routine AdBase::Backoff(float seconds) {
  Log::Debug("Backing off for " + ToText(seconds) + "s: " + _adUnit, "Backoff");
  co_await engine::WaitSeconds(seconds);
  Log::Debug("Requesting ad " + _adUnit + " after " + ToText(seconds) + "s", "Backoff");
  // Forget the handle first: the request may start the next back-off from inside this sequence.
  _runner = {};
  Request();
}

}  // namespace zorvat
