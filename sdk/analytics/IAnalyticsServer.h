#pragma once
#include <cstddef>

#include "sdk/analytics/events/EventBase.h"

namespace zorvat {

// Each transport stores at most this many undelivered events; past it the oldest are dropped,
// with one warning per launch, so every rewrite of the buffer stays bounded.
inline constexpr size_t kMaxBufferedEvents = 1000;

// An analytics transport.
class IAnalyticsServer {
 public:
  virtual ~IAnalyticsServer() = default;
  virtual void Init() = 0;
  // The application went to the background (true) or came back (false).
  virtual void OnPauseChanged(bool paused) = 0;
  virtual void Send(const EventBase& item) = 0;
};

// Serves until the analytics core chooses a transport; events given to it are lost.
class AnalyticsServerDefaultImpl : public IAnalyticsServer {
 public:
  void Init() override {}
  void OnPauseChanged(bool) override {}
  void Send(const EventBase&) override {}
};

}  // namespace zorvat
