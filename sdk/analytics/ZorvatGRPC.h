#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "analytics/analytics.pb.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/world/Subsystem.h"
#include "sdk/analytics/IAnalyticsServer.h"
#include "sdk/analytics/grpc/TrackerClient.h"
#include "sdk/config/AutoSingletonMono.h"

namespace zorvat {

// Per-world settings of the gRPC transport, read when the channel opens. The product keeps the
// defaults (TLS with the system roots, or the PEM file of the endpoints); tests may shorten waits.
struct GrpcTransportSettings : engine::Service {
  std::shared_ptr<grpc::ChannelCredentials> credentials;  // empty: TLS
  std::chrono::milliseconds deadline{5000};
  std::chrono::milliseconds retryWait{3000};
  std::chrono::milliseconds circuitOpenTime{5000};
  size_t maxBufferedEvents = kMaxBufferedEvents;  // tests lower it
};

// Owns the one channel to the Tracker service for the process, sends each event with `Track`,
// flushes events that met an offline device with `TrackAll`, and keeps every accepted event stored
// under "Zorvat.EventData.gRPC" until one of its calls completes.
class ZorvatGRPC : public AutoSingletonMono<ZorvatGRPC> {
 public:
  static constexpr int CircuitBreakerThreshold = 3;
  static constexpr int CircutBreakerTime = 5;
  static constexpr int RetryWaitTime = 3;
  static constexpr int gRPCDeadline = 5;

  void Awake() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void InitFromProtocol();
  void Send(const analyticspb::Event& ev);

  const std::vector<analyticspb::Event>& FailedEvents() const { return _failedEvents; }
  // Accepted events not yet delivered, in the order they were accepted.
  const std::vector<analyticspb::Event>& PendingEvents() const { return pending_; }
  // Events dropped in this launch because the buffer was full.
  int DroppedEvents() const { return dropped_; }
  TrackerClient* Client() { return _trackerClient.get(); }

 private:
  std::optional<std::vector<analyticspb::Event>> LoadFailedEventsFromPreviousSession();
  // Reads the stored buffer once per launch, whichever comes first: InitFromProtocol or a write.
  void TakeStoredEvents();
  void ConnectToTracker();
  bool AlreadySent(const analyticspb::Event& ev) const;
  engine::Routine SendRoutine(analyticspb::Event ev);
  void DisconnectFromTracker();
  void AddFailedEvent(const analyticspb::Event& ev);
  void RemoveFailedEvent(const std::string& id);
  void RemovePending(const std::string& id);
  void SavePending();

  std::string _analyticsUrl;
  std::unique_ptr<TrackerClient> _trackerClient;
  std::vector<analyticspb::Event> _failedEvents;
  std::unordered_set<std::string> _sessionEvents;
  std::vector<analyticspb::Event> pending_;
  bool storedTaken_ = false;
  std::optional<std::vector<analyticspb::Event>> storedAtStart_;
  int dropped_ = 0;
};

}  // namespace zorvat
