/*
 * Keeps callbacks in the order they were added and calls them in that order. Ids count up from 1,
 * so a holder can use 0 for "not subscribed".
 */
#include "sdk/ads/BannerBroadcast.h"

#include <algorithm>

namespace zorvat {

BannerBroadcast::Id BannerBroadcast::Add(std::function<void()> listener) {
  std::lock_guard lock(mutex_);
  Id id = nextId_++;
  listeners_.emplace_back(id, std::move(listener));
  return id;
}

void BannerBroadcast::Remove(Id id) {
  std::lock_guard lock(mutex_);
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void BannerBroadcast::Raise() {
  std::vector<std::pair<Id, std::function<void()>>> copy;
  {
    std::lock_guard lock(mutex_);
    copy = listeners_;
  }
  // A listener removed after the copy was made still gets this call.
  for (auto& [id, listener] : copy) {
    if (listener) listener();
  }
}

size_t BannerBroadcast::Count() const {
  std::lock_guard lock(mutex_);
  return listeners_.size();
}

}  // namespace zorvat
