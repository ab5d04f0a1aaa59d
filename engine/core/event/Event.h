#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// Handle returned by Add; value 0 means "no listener".
struct ListenerId {
  uint64_t value = 0;

  constexpr bool IsValid() const { return value != 0; }
  explicit constexpr operator bool() const { return value != 0; }
  friend constexpr bool operator==(ListenerId, ListenerId) = default;
};

// A field that exactly one listener assigns.
template <class... Args>
using Callback = std::function<void(Args...)>;

// Single-threaded multicast event. Listeners run in the order they were added.
// Listeners may add or remove listeners (themselves included) and re-invoke the event while it dispatches:
// a listener added mid-dispatch runs in that same dispatch; a removed one never runs again.
// Exceptions from listeners reach the caller of Invoke and leave the event usable.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  // Listeners usually capture their owner; a copy would fire them twice.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  // An empty function is not added; returns the "none" id.
  ListenerId Add(Listener listener) {
    if (!listener) {
      return {};
    }
    const ListenerId id{++lastId_};
    entries_.push_back({id, std::move(listener), false});
    ++liveCount_;
    return id;
  }

  bool Remove(ListenerId id) {
    if (!id) {
      return false;
    }
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->id == id && !it->removed) {
        MarkRemoved(it);
        return true;
      }
    }
    return false;
  }

  void Invoke(Args... args) {
    ++depth_;
    DispatchScope scope{*this};
    // Index walk with a fresh size each step, so listeners added meanwhile are reached.
    // A deque keeps element addresses stable on push_back, so the running listener is never moved.
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& entry = entries_[i];
      if (!entry.removed) {
        entry.listener(args...);
      }
    }
  }

  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  // Invoke, except that a listener that throws is reported to onError(const std::exception* or
  // nullptr) and the listeners after it still run.
  template <class OnError>
  void InvokeGuarded(OnError&& onError, Args... args) {
    ++depth_;
    DispatchScope scope{*this};
    for (size_t i = 0; i < entries_.size(); ++i) {
      Entry& entry = entries_[i];
      if (entry.removed) continue;
      try {
        entry.listener(args...);
      } catch (const std::exception& e) {
        onError(&e);
      } catch (...) {
        onError(nullptr);
      }
    }
  }

  size_t Count() const { return liveCount_; }
  bool Empty() const { return liveCount_ == 0; }

  void Clear() {
    if (depth_ == 0) {
      entries_.clear();
    } else {
      for (Entry& entry : entries_) {
        entry.removed = true;
      }
      needsCompaction_ = !entries_.empty();
    }
    liveCount_ = 0;
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool removed;
  };

  // Restores the dispatch depth even when a listener throws.
  struct DispatchScope {
    Event& event;
    ~DispatchScope() {
      if (--event.depth_ == 0 && event.needsCompaction_) {
        std::erase_if(event.entries_, [](const Entry& entry) { return entry.removed; });
        event.needsCompaction_ = false;
      }
    }
  };

  void MarkRemoved(typename std::deque<Entry>::iterator it) {
    --liveCount_;
    if (depth_ == 0) {
      entries_.erase(it);
    } else {
      // The listener may be the one running right now; destroy it only after dispatch.
      it->removed = true;
      needsCompaction_ = true;
    }
  }

  std::deque<Entry> entries_;
  uint64_t lastId_ = 0;
  size_t liveCount_ = 0;
  int depth_ = 0;
  bool needsCompaction_ = false;
};

// Thread-safe multicast event. Invoke calls a snapshot of the listeners outside the lock,
// so a listener removed on another thread during an Invoke may still run once.
template <class... Args>
class SyncEvent {
 public:
  using Listener = std::function<void(Args...)>;

  SyncEvent() = default;
  SyncEvent(const SyncEvent&) = delete;
  SyncEvent& operator=(const SyncEvent&) = delete;

  ListenerId Add(Listener listener) {
    if (!listener) {
      return {};
    }
    std::lock_guard lock(mutex_);
    const ListenerId id{++lastId_};
    entries_.push_back({id, std::make_shared<const Listener>(std::move(listener))});
    return id;
  }

  bool Remove(ListenerId id) {
    std::lock_guard lock(mutex_);
    return std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; }) > 0;
  }

  void Invoke(Args... args) {
    std::vector<std::shared_ptr<const Listener>> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot.reserve(entries_.size());
      for (const Entry& entry : entries_) {
        snapshot.push_back(entry.listener);
      }
    }
    for (const auto& listener : snapshot) {
      (*listener)(args...);
    }
  }

  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  size_t Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }
  bool Empty() const { return Count() == 0; }

  void Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<const Listener> listener;
  };

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  uint64_t lastId_ = 0;
};

}  // namespace engine
