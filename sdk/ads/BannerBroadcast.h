#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace zorvat {

// A broadcast that listeners may join and leave from any thread; raising calls a copy of the list
// outside the lock, so a listener may leave while it runs.
class BannerBroadcast {
 public:
  using Id = uint64_t;
  Id Add(std::function<void()> listener);
  void Remove(Id id);
  void Raise();
  size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<Id, std::function<void()>>> listeners_;
  Id nextId_ = 1;
};

}  // namespace zorvat
