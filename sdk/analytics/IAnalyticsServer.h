#pragma once
#include "sdk/analytics/events/EventBase.h"

namespace zorvat {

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
