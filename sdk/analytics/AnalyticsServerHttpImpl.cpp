/*
 * Keeps undelivered events in three lists: inFlight_ for open posts, _failedEvents for those the
 * retry routine resends, and parked_ for those set aside by a pause. Send posts a new event or,
 * offline, files it as failed; the post's outcome then removes it, keeps it for a retry or drops
 * it. SaveBuffer writes the union of the lists, so changes to them are followed by a save. The
 * object must be owned by a shared_ptr, because the callbacks and the retry routine reach it
 * through weak_from_this.
 */
#include "sdk/analytics/AnalyticsServerHttpImpl.h"

#include <algorithm>

#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "sdk/analytics/events/EventBuffer.h"
#include "sdk/config/Constants.h"
#include "sdk/config/DeviceUtils.h"
#include "sdk/config/Log.h"
#include "sdk/config/PreferencesStorage.h"
#include "sdk/config/Zorvat.h"
#include "sdk/net/RequestRunner.h"

namespace zorvat {

void AnalyticsServerHttpImpl::Init() {
  // Loaded before the routine starts, so events from the last launch are already in _failedEvents
  // at its first check.
  LoadOfflineBuffer();
  if (Zorvat* root = Zorvat::Instance()) root->StartRoutine(RetryFailedEvents(weak_from_this()));
}

// Events are compared by Id alone; a repeated Id counts as the same event whatever its content.
bool AnalyticsServerHttpImpl::Contains(const std::vector<EventBase>& list, const std::string& id) const {
  return std::any_of(list.begin(), list.end(), [&](const EventBase& e) { return e.Id == id; });
}

void AnalyticsServerHttpImpl::SaveBuffer() {
  // Over the bound, the oldest waiting events go (the failed ones before the parked ones); events
  // in flight stay, their post decides.
  const size_t waiting = _failedEvents.size() + parked_.size();
  if (waiting > maxBufferedEvents) {
    // With a bound of 1000, 3 failed and 1002 parked events make an excess of 5: all 3 failed ones
    // go, then the 2 oldest parked ones.
    size_t excess = waiting - maxBufferedEvents;
    const size_t fromFailed = std::min(excess, _failedEvents.size());
    _failedEvents.erase(_failedEvents.begin(), _failedEvents.begin() + static_cast<long>(fromFailed));
    excess -= fromFailed;
    parked_.erase(parked_.begin(), parked_.begin() + static_cast<long>(excess));
    // dropped_ is raised only after this test, so the warning appears on the first overflow and
    // not again.
    if (dropped_ == 0) {
      Log::Warn("The offline event buffer is full (" + std::to_string(maxBufferedEvents) +
                    " events); the oldest are dropped",
                "SaveBuffer");
    }
    dropped_ += static_cast<int>(waiting - maxBufferedEvents);
  }
  // An event being resent is in _failedEvents and inFlight_ at once; the id checks keep it from
  // being stored twice.
  std::vector<EventBase> stored = _failedEvents;
  for (const EventBase& e : parked_) {
    if (!Contains(stored, e.Id)) stored.push_back(e);
  }
  for (const InFlight& f : inFlight_) {
    if (!Contains(stored, f.event.Id)) stored.push_back(f.event);
  }
  PreferencesStorage::Instance().SetString(Constants::EventData, EventBuffer::Write(stored));
}

void AnalyticsServerHttpImpl::LoadOfflineBuffer() {
  PreferencesStorage& storage = PreferencesStorage::Instance();
  if (!storage.HasKey(Constants::EventData)) return;
  std::vector<EventBase> loaded;
  // An unreadable buffer ends the load before parked_ is cleared, so parked events stay in memory
  // for the next save.
  if (!EventBuffer::Read(Constants::EventData, storage.GetString(Constants::EventData), loaded)) return;
  // Merge by id: failures that arrived while paused stay, and events whose post is still open are
  // left to that post's outcome.
  int count = 0;
  for (EventBase& e : loaded) {
    bool flying = std::any_of(inFlight_.begin(), inFlight_.end(), [&](const InFlight& f) { return f.event.Id == e.Id; });
    if (flying || Contains(_failedEvents, e.Id)) continue;
    _failedEvents.push_back(std::move(e));
    ++count;
  }
  // SaveBuffer had written the parked events to the storage just read, so they are back in
  // _failedEvents or still in flight. Clearing them keeps each waiting event in one list.
  parked_.clear();
  Log::Info("Loaded " + std::to_string(count) + " failed events from previous session", "LoadOfflineBuffer");
  SaveBuffer();
}

void AnalyticsServerHttpImpl::OnPauseChanged(bool paused) {
  if (!paused) {
    LoadOfflineBuffer();
    return;
  }
  Log::Info("Saving " + std::to_string(_failedEvents.size()) + " events into offline buffer", "OnPauseChanged");
  // Emptying _failedEvents also idles the retry routine, which waits for that list to have
  // entries. A failure that arrives during the pause goes into it again.
  for (EventBase& e : _failedEvents) {
    if (!Contains(parked_, e.Id)) parked_.push_back(std::move(e));
  }
  _failedEvents.clear();
  SaveBuffer();
}

void AnalyticsServerHttpImpl::Send(const EventBase& item) {
  if (_sessionEvents.count(item.Id)) {
    Log::Warn("Skipping event " + item.Id + " as it was already processed", "Send");
    return;
  }
  if (InternetConnectionUtils::IsConnected()) {
    // Marked only when a post really starts. An event given offline stays unmarked, and retries
    // call Post directly, so this check does not stop them.
    _sessionEvents.insert(item.Id);
    Post(item);
    return;
  }
  Log::Warn("Not sending Analytics data until the connection is back", "Send");
  OnPushError(RequestError{std::nullopt, SDKError::RequestError}, item);
}

void AnalyticsServerHttpImpl::Post(const EventBase& item) {
  auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [&](const InFlight& f) { return f.event.Id == item.Id; });
  if (it == inFlight_.end()) {
    inFlight_.push_back({item, 1});
  } else {
    // The same event can have several open posts, since a retry pass may resend it before an
    // earlier answer arrives. With posts at 2, the first answer lowers it to 1 and the entry stays
    // until the second.
    it->posts += 1;
  }
  // Written ahead: a kill while the post is open sends it again next launch.
  SaveBuffer();
  std::weak_ptr<AnalyticsServerHttpImpl> weak = weak_from_this();
  RequestRunner::Post<EventPayload, PushBatchResponse>(
      RequestType::Analytics, EventPayload{item.ToJson()}, false,
      [weak, item](const PushBatchResponse&) {
        if (auto self = weak.lock()) {
          // Closed before the outcome is handled, because that step saves the buffer and would
          // otherwise store the event as still in flight.
          self->EndPost(item.Id);
          self->OnPushDataSuccess(item);
        }
      },
      [weak, item](const RequestError& error) {
        if (auto self = weak.lock()) {
          self->EndPost(item.Id);
          self->OnPushError(error, item);
        }
      });
}

void AnalyticsServerHttpImpl::EndPost(const std::string& id) {
  auto it = std::find_if(inFlight_.begin(), inFlight_.end(), [&](const InFlight& f) { return f.event.Id == id; });
  if (it != inFlight_.end() && --it->posts <= 0) inFlight_.erase(it);
}

// Checks parked_ too: a post that fails during a pause may belong to an event already set aside.
void AnalyticsServerHttpImpl::AddFailed(const EventBase& item) {
  if (!Contains(_failedEvents, item.Id) && !Contains(parked_, item.Id)) _failedEvents.push_back(item);
}

void AnalyticsServerHttpImpl::OnPushError(const RequestError& error, const EventBase& item) {
  Log::Debug("Failed sending analytics event with error: " + SDKErrorName(error.SDKError) +
                 ". Will be retried at a later time",
             "OnPushError");
  // Other codes on a first send mean this build cannot deliver it (or a 200 was mangled): drop it.
  // A resent entry stays in the list whatever the code; only a success removes it.
  if (error.SDKError == SDKError::RequestError) AddFailed(item);
  SaveBuffer();
}

void AnalyticsServerHttpImpl::OnPushDataSuccess(const EventBase& item) {
  Log::Debug("Successfully sent analytics event", "OnPushDataSuccess");
  auto matches = [&](const EventBase& e) { return e.Id == item.Id; };
  if (Contains(_failedEvents, item.Id)) {
    Log::Debug("Removing previously failed event", "OnPushDataSuccess");
    _failedEvents.erase(std::remove_if(_failedEvents.begin(), _failedEvents.end(), matches), _failedEvents.end());
  }
  // The success may arrive during a pause, when the event sits in parked_, so both lists are
  // searched.
  parked_.erase(std::remove_if(parked_.begin(), parked_.end(), matches), parked_.end());
  SaveBuffer();
}

engine::Routine AnalyticsServerHttpImpl::RetryFailedEvents(std::weak_ptr<AnalyticsServerHttpImpl> weak) {
  // One function-scope strong reference, dropped before every wait: the transport may go away
  // between frames. The wait captures the parameter by reference (it lives in the frame): this
  // compiler mishandles owning captures in a co_await expression.
  std::shared_ptr<AnalyticsServerHttpImpl> self;
  std::vector<EventBase> copy;
  while (true) {
    co_await engine::WaitUntil([&weak] {
      auto live = weak.lock();
      return !live || (InternetConnectionUtils::IsConnected() && !live->_failedEvents.empty());
    });
    self = weak.lock();
    if (!self) co_return;
    Log::Info("Retrying " + std::to_string(self->_failedEvents.size()) + " failed events", "RetryFailedEvents");
    // A copy, because posts finishing during the waits below change _failedEvents. Entries stay in
    // the list while they are resent and leave it on success.
    copy = self->_failedEvents;
    self.reset();
    for (size_t i = 0; i < copy.size(); ++i) {
      self = weak.lock();
      if (!self) co_return;
      self->Post(copy[i]);
      self.reset();
      // A random pause spaces the posts, so a long backlog does not leave in one burst.
      co_await engine::WaitSeconds(static_cast<float>(engine::Random::Range(1, 3)));
    }
    copy.clear();
    co_await engine::WaitSeconds(5);
  }
}

}  // namespace zorvat
