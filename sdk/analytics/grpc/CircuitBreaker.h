#pragma once
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

namespace zorvat {

// One breaker shared by every gRPC call: closed (failures counted, a success resets) → open after
// `threshold` consecutive failures for `openTime` (calls refused at once) → half-open (one trial
// call) → closed on its success, open again on its failure. Safe from any thread.
class CircuitBreaker {
 public:
  enum class State { Closed, Open, HalfOpen };
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  struct Options {
    int threshold = 3;
    std::chrono::milliseconds openTime{5000};
    Clock clock;  // the steady clock when empty
    std::function<void()> onClose;     // after a trial succeeded
    std::function<void()> onHalfOpen;  // when the open time is over
  };

  explicit CircuitBreaker(Options options);

  // Whether a call may go out now; a refused call is a failure the caller reports as "circuit open".
  bool TryAcquire();
  void RecordSuccess();
  void RecordFailure();
  State CurrentState();

  static std::string StateName(State state);

 private:
  std::chrono::steady_clock::time_point Now() const;
  // With the mutex held: moves an expired open circuit to half-open; true when it just did (the
  // caller then runs the notice outside the lock).
  bool RefreshLocked();

  Options options_;
  std::mutex mutex_;
  State state_ = State::Closed;
  int failures_ = 0;
  bool trialOut_ = false;
  std::chrono::steady_clock::time_point openedAt_{};
};

}  // namespace zorvat
