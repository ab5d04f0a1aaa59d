#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <grpcpp/grpcpp.h>

#include "analytics/analytics.grpc.pb.h"
#include "sdk/net/ServiceEndpoints.h"

namespace zorvat::testing {

// How the peer answers one call.
struct TrackerAnswer {
  enum class Kind { Ok, Unavailable, Internal, Sleep };
  Kind kind = Kind::Ok;
  int sleepMilliseconds = 0;  // Sleep: then answers OK, unless the call was cancelled meanwhile
};

// One call as the peer saw it.
struct TrackerCall {
  std::string method;  // "Track" or "TrackAll"
  std::chrono::steady_clock::time_point time;
  std::vector<std::string> eventIds;
  size_t batchSize = 0;
  std::vector<analyticspb::Event> events;
};

// A real gRPC Tracker server on 127.0.0.1, plain or TLS, with a scripted answer per call. Stop and
// Start keep the port.
class TrackerPeer {
 public:
  using Script = std::function<TrackerAnswer(const TrackerCall&, size_t callIndex)>;

  // Empty certificate: plain.
  explicit TrackerPeer(std::string certificatePem = {}, std::string keyPem = {});
  ~TrackerPeer();
  TrackerPeer(const TrackerPeer&) = delete;
  TrackerPeer& operator=(const TrackerPeer&) = delete;

  void Start();
  void Stop();
  int Port() const { return port_; }
  std::string Target() const { return "127.0.0.1:" + std::to_string(port_); }

  void SetScript(Script script);
  void AnswerAll(TrackerAnswer answer);
  std::vector<TrackerCall> Calls() const;
  size_t CallCount() const;
  // Calls answered OK.
  std::vector<std::string> DeliveredIds() const;
  // The type of every event in every call, in arrival order (the protocol-1 runs read the order here).
  std::vector<std::string> EventTypes() const;

 private:
  class Service;
  friend class Service;
  TrackerAnswer Decide(TrackerCall call);
  void Delivered(const TrackerCall& call);

  std::string certificate_;
  std::string key_;
  std::unique_ptr<Service> service_;
  std::unique_ptr<grpc::Server> server_;
  int port_ = 0;
  mutable std::mutex mutex_;
  Script script_;
  std::vector<TrackerCall> calls_;
  std::vector<std::string> delivered_;
};

// The protocol-1 variant: points `endpoints` at a plain peer and the current world's gRPC transport
// at plain credentials with short waits. The configuration then says "server_implementation_protocol" "1".
void UsePlainTracker(const TrackerPeer& peer, ServiceEndpoints& endpoints);

// A self-signed certificate for "localhost" and 127.0.0.1 (subject alternative names), as PEM texts.
struct PemPair {
  std::string certificate;
  std::string key;
};
PemPair MakeLoopbackCertificate();

}  // namespace zorvat::testing
