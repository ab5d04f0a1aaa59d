#pragma once
#include <functional>
#include <vector>

namespace services {

// The social-network kit: initialisation and app-activation reports.
class SocialKit {
 public:
  virtual ~SocialKit() = default;
  virtual bool IsInitialized() const = 0;
  // The callback runs later, on the main thread, whether or not the start worked.
  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetLimitEventUsage(bool limit) = 0;
};

// Starts at once (reporting in a later frame) and logs each activation.
class DesktopSocialKit : public SocialKit {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete) override;
  void ActivateApp() override;
  void SetLimitEventUsage(bool limit) override { limitEventUsage_ = limit; }

 private:
  bool initialized_ = false;
  bool limitEventUsage_ = true;
};

// Scripted: Complete() finishes the pending starts with `succeed`.
class FakeSocialKit : public SocialKit {
 public:
  bool IsInitialized() const override { return initialized; }
  void Init(std::function<void()> onInitComplete) override {
    ++inits;
    pending_.push_back(std::move(onInitComplete));
  }
  void ActivateApp() override { ++activations; }
  void SetLimitEventUsage(bool limit) override { limitEventUsage = limit; }
  int Complete() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& callback : pending) {
      initialized = succeed;
      if (callback) callback();
    }
    return static_cast<int>(pending.size());
  }

  bool succeed = true;
  bool initialized = false;
  bool limitEventUsage = true;
  int inits = 0;
  int activations = 0;

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace services
