#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace services {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
};

// How the fetch task ended.
struct FetchTask {
  bool isCompleted = true;
  bool isCanceled = false;
  bool isFaulted = false;
};

// The remote-configuration service client: fetched values become readable once activated.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  // The completion runs later, on the main thread.
  virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchTask&)> onComplete) = 0;
  virtual FetchInfo Info() const = 0;
  // Makes the last fetched values the active ones; false when nothing was fetched.
  virtual bool Activate() = 0;
  virtual std::vector<std::string> Keys() const = 0;
  // The active value of a key as text; absent when the key has none. May throw.
  virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

// Values from a local JSON file: one object whose members are the keys. A string reads as it is;
// numbers, flags, arrays and objects read as their compact JSON text; a null member is no value.
// The file is read on a worker thread and the completion is posted to the main thread, so it runs
// in a later frame. No file (or no data folder) is a successful fetch with no keys; a file that
// cannot be read, is not JSON or is not one object fails with `Error` and one logged error.
class DesktopRemoteConfig : public RemoteConfigService {
 public:
  explicit DesktopRemoteConfig(std::string path);
  // Waits for a fetch still reading its file (a read is short), so the worker never outlives the
  // world whose dispatcher it posts to.
  ~DesktopRemoteConfig() override;
  DesktopRemoteConfig(const DesktopRemoteConfig&) = delete;
  DesktopRemoteConfig& operator=(const DesktopRemoteConfig&) = delete;

  void FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchTask&)> onComplete) override;
  FetchInfo Info() const override { return state_->info; }
  bool Activate() override;
  std::vector<std::string> Keys() const override;
  std::optional<std::string> GetValue(const std::string& key) const override;

  // A larger values file is refused unread; a real one holds a few kilobytes.
  static constexpr size_t kMaxFileBytes = 1u << 20;
  // The values of one JSON object; nothing when the text is not one, is nested too deep or is
  // over kMaxFileBytes (why, in reason).
  static std::optional<std::map<std::string, std::string>> ParseValues(const std::string& text,
                                                                      std::string* reason = nullptr);

 private:
  // Touched only on the main thread; the posted completion holds it weakly.
  struct State {
    FetchInfo info;
    std::optional<std::map<std::string, std::string>> fetched;
    std::map<std::string, std::string> active;
  };
  std::string path_;
  std::shared_ptr<State> state_;
  std::thread worker_;
};

// Scripted: a fetch stays pending until `Complete()` ends every pending fetch with `nextInfo` and
// `nextTask` (any status, cancelled or faulted); never calling it is a fetch that never completes.
// Reads throw while `throwOnRead`.
class FakeRemoteConfig : public RemoteConfigService {
 public:
  void FetchAsync(double cacheExpirationSeconds, std::function<void(const FetchTask&)> onComplete) override {
    lastCacheExpiration = cacheExpirationSeconds;
    info.lastFetchStatus = LastFetchStatus::Pending;
    pending_.push_back(std::move(onComplete));
  }
  FetchInfo Info() const override { return info; }
  bool Activate() override {
    ++activations;
    if (!fetchedReady) return false;
    active = fetched;
    return true;
  }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (auto& [key, value] : active) keys.push_back(key);
    return keys;
  }
  std::optional<std::string> GetValue(const std::string& key) const override;
  int Complete();
  size_t PendingCount() const { return pending_.size(); }

  std::map<std::string, std::string> fetched;
  std::map<std::string, std::string> active;
  FetchInfo nextInfo{LastFetchStatus::Success, FetchFailureReason::Unknown};
  FetchTask nextTask;
  FetchInfo info;
  bool fetchedReady = false;
  bool throwOnRead = false;
  double lastCacheExpiration = -1;
  int activations = 0;

 private:
  std::vector<std::function<void(const FetchTask&)>> pending_;
};

}  // namespace services
