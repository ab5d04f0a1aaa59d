#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <grpcpp/grpcpp.h>

#include "analytics/analytics.grpc.pb.h"
#include "sdk/analytics/grpc/CircuitBreaker.h"

namespace zorvat {

// The Tracker client: one channel, asynchronous unary calls with a deadline, retried after a fixed
// wait without limit behind one shared circuit breaker. Attempts and waits run on one timer thread,
// call completions on one completion-queue thread: the thread count does not grow with the number
// of events. The main thread only polls each send's outcome.
class TrackerClient {
 public:
  struct Options {
    std::string target;
    std::shared_ptr<grpc::ChannelCredentials> credentials;
    std::chrono::milliseconds deadline{5000};
    std::chrono::milliseconds retryWait{3000};
    CircuitBreaker::Options breaker;
    // A warning line (the retry messages); safe to call from any thread until Shutdown returns.
    std::function<void(const std::string&)> warn;
  };

  // Set once by a worker; read by the main thread frame by frame.
  struct Outcome {
    std::atomic<bool> done{false};
    std::atomic<bool> delivered{false};
    std::atomic<int> attempts{0};
  };
  using OutcomePtr = std::shared_ptr<Outcome>;

  explicit TrackerClient(Options options);
  ~TrackerClient();
  TrackerClient(const TrackerClient&) = delete;
  TrackerClient& operator=(const TrackerClient&) = delete;

  OutcomePtr Track(const analyticspb::Event& event);
  OutcomePtr TrackAll(const analyticspb::Events& events);

  grpc_connectivity_state ChannelState() const;
  static std::string StateName(grpc_connectivity_state state);
  CircuitBreaker& Breaker() { return breaker_; }

  // Cancels waits and further attempts (their sends end undelivered), lets calls in flight end
  // within their deadline, joins the timer thread, then releases the client and the channel.
  void Shutdown();
  bool IsShutDown() const { return shutDown_; }

 private:
  struct Job;
  struct Call;
  using Due = std::chrono::steady_clock::time_point;

  OutcomePtr Start(std::shared_ptr<Job> job);
  void Schedule(std::shared_ptr<Job> job, Due when);
  void TimerLoop();
  void CompletionLoop();
  void Attempt(const std::shared_ptr<Job>& job);
  void OnCallDone(const std::shared_ptr<Job>& job, const grpc::Status& status);
  static void Finish(const std::shared_ptr<Job>& job, bool delivered);
  void Warn(const std::string& line) const;

  Options options_;
  std::shared_ptr<grpc::Channel> channel_;
  std::unique_ptr<analyticspb::Tracker::Stub> stub_;
  CircuitBreaker breaker_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<Due, std::shared_ptr<Job>> waiting_;
  std::vector<std::unique_ptr<Call>> inFlight_;
  grpc::CompletionQueue queue_;
  bool stopping_ = false;
  bool shutDown_ = false;
  std::thread timer_;
  std::thread completions_;
};

}  // namespace zorvat
