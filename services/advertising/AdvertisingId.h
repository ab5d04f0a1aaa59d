#pragma once
#include <functional>
#include <string>
#include <vector>

namespace services {

struct AdvertisingIdResult {
  std::string advertisingId;
  bool trackingEnabled = false;
  std::string error;
};

// The device's advertising identifier, asked for asynchronously.
class AdvertisingIdService {
 public:
  using Callback = std::function<void(const AdvertisingIdResult&)>;
  virtual ~AdvertisingIdService() = default;
  // False when this device cannot serve the request at all; the callback is then never called.
  // Otherwise the callback runs later, on the main thread.
  virtual bool RequestAdvertisingIdentifierAsync(Callback callback) = 0;
};

// A desktop has no advertising identifier.
class DesktopAdvertisingId : public AdvertisingIdService {
 public:
  bool RequestAdvertisingIdentifierAsync(Callback) override { return false; }
};

// Scripted: answers with `result` when the test calls Answer().
class FakeAdvertisingId : public AdvertisingIdService {
 public:
  bool canServe = true;
  AdvertisingIdResult result;
  int requests = 0;

  bool RequestAdvertisingIdentifierAsync(Callback callback) override {
    ++requests;
    if (!canServe) return false;
    pending_.push_back(std::move(callback));
    return true;
  }
  // Delivers the scripted answer to every pending request; returns how many were answered.
  int Answer() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& callback : pending) callback(result);
    return static_cast<int>(pending.size());
  }
  size_t Pending() const { return pending_.size(); }

 private:
  std::vector<Callback> pending_;
};

}  // namespace services
