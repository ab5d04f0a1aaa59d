/*
 * Keeps the breaker's state, failure count, trial flag and opening time under one mutex, and runs
 * the notices after releasing it, so a callback may call the breaker again. No timer is involved:
 * an expired circuit turns half-open only when TryAcquire or CurrentState looks. Each granted call
 * must end in RecordSuccess or RecordFailure, or a half-open trial stays out and further calls are
 * refused.
 */
#include "sdk/analytics/grpc/CircuitBreaker.h"

namespace zorvat {

CircuitBreaker::CircuitBreaker(Options options) : options_(std::move(options)) {}

std::chrono::steady_clock::time_point CircuitBreaker::Now() const {
  return options_.clock ? options_.clock() : std::chrono::steady_clock::now();
}

bool CircuitBreaker::RefreshLocked() {
  if (state_ == State::Open && Now() - openedAt_ >= options_.openTime) {
    state_ = State::HalfOpen;
    trialOut_ = false;
    return true;
  }
  return false;
}

bool CircuitBreaker::TryAcquire() {
  bool halfOpened;
  bool allowed = false;
  {
    std::lock_guard lock(mutex_);
    halfOpened = RefreshLocked();
    switch (state_) {
      case State::Closed: allowed = true; break;
      case State::Open: allowed = false; break;
      case State::HalfOpen:
        // The first caller gets the trial; later ones are refused until its result is recorded.
        allowed = !trialOut_;
        trialOut_ = true;
        break;
    }
  }
  if (halfOpened && options_.onHalfOpen) options_.onHalfOpen();
  return allowed;
}

void CircuitBreaker::RecordSuccess() {
  bool closed = false;
  {
    std::lock_guard lock(mutex_);
    // Remembers a real change, so ordinary successes do not fire onClose.
    closed = state_ != State::Closed;
    state_ = State::Closed;
    failures_ = 0;
    trialOut_ = false;
  }
  if (closed && options_.onClose) options_.onClose();
}

void CircuitBreaker::RecordFailure() {
  std::lock_guard lock(mutex_);
  if (state_ == State::HalfOpen) {
    state_ = State::Open;
    openedAt_ = Now();
    trialOut_ = false;
    return;
  }
  // Late failures of earlier calls do not prolong the open time.
  if (state_ == State::Open) return;
  if (++failures_ >= options_.threshold) {
    state_ = State::Open;
    openedAt_ = Now();
    failures_ = 0;
  }
}

CircuitBreaker::State CircuitBreaker::CurrentState() {
  bool halfOpened;
  State state;
  {
    std::lock_guard lock(mutex_);
    halfOpened = RefreshLocked();
    state = state_;
  }
  if (halfOpened && options_.onHalfOpen) options_.onHalfOpen();
  return state;
}

std::string CircuitBreaker::StateName(State state) {
  switch (state) {
    case State::Closed: return "Closed";
    case State::Open: return "Open";
    case State::HalfOpen: return "HalfOpen";
  }
  return "";
}

}  // namespace zorvat
