#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/routine/Routine.h"
#include "sdk/analytics/IAnalyticsServer.h"
#include "sdk/net/RequestTypes.h"

namespace zorvat {

// Posts every event by itself to the HTTPS analytics endpoint. Nothing is lost: "Zorvat.EventData"
// holds every event in flight or waiting (written before the first post leaves, rewritten on every
// change), so a kill at any time resends them next launch. Delivery is at least once.
class AnalyticsServerHttpImpl : public IAnalyticsServer, public std::enable_shared_from_this<AnalyticsServerHttpImpl> {
 public:
  void Init() override;
  void OnPauseChanged(bool paused) override;
  void Send(const EventBase& item) override;

  const std::vector<EventBase>& FailedEvents() const { return _failedEvents; }
  // Events dropped in this launch because the buffer was full.
  int DroppedEvents() const { return dropped_; }
  size_t maxBufferedEvents = kMaxBufferedEvents;  // tests lower it

 private:
  struct InFlight {
    EventBase event;
    int posts = 0;
  };

  void Post(const EventBase& item);
  void OnPushError(const RequestError& error, const EventBase& item);
  void OnPushDataSuccess(const EventBase& item);
  void LoadOfflineBuffer();
  void SaveBuffer();
  void AddFailed(const EventBase& item);
  bool Contains(const std::vector<EventBase>& list, const std::string& id) const;
  void EndPost(const std::string& id);
  static engine::Routine RetryFailedEvents(std::weak_ptr<AnalyticsServerHttpImpl> self);

  std::vector<EventBase> _failedEvents;
  // Moved out of memory by a pause; stored until the resume brings them back.
  std::vector<EventBase> parked_;
  std::vector<InFlight> inFlight_;
  std::unordered_set<std::string> _sessionEvents;
  int dropped_ = 0;
};

}  // namespace zorvat
