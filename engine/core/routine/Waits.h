#pragma once
#include <functional>

#include "engine/core/routine/Routine.h"

namespace engine {

namespace detail {
// Fills in the suspended routine's wait; the scheduler reads it. Defined in RoutineScheduler.cpp.
void SuspendOnScaledSeconds(RoutineWait& wait, double seconds);
void SuspendOnRealSeconds(RoutineWait& wait, double seconds);
void SuspendOnFrames(RoutineWait& wait, int64_t frames);
void SuspendOnPredicate(RoutineWait& wait, std::function<bool()> predicate);
void SuspendOnPhysicsStep(RoutineWait& wait);
void SuspendOnCompletion(RoutineWait& wait, CompletionPtr completion);
bool SuspendOnRoutine(RoutineWait& wait, RoutineHandle other);  // false when it has already ended
RoutineHandle StartChildRoutine(Routine routine);                 // on the running routine's owner

template <class Fill>
struct SimpleAwaiter {
  Fill fill;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { fill(h.promise().wait); }
  void await_resume() const noexcept {}
};
template <class Fill>
SimpleAwaiter<Fill> MakeAwaiter(Fill fill) {
  return SimpleAwaiter<Fill>{std::move(fill)};
}
}  // namespace detail

// Scaled seconds: stops while the time scale is 0. A value object, so one can be kept and reused.
struct WaitSeconds {
  float seconds = 0;
  explicit WaitSeconds(float s) : seconds(s) {}
  auto operator co_await() const {
    return detail::MakeAwaiter([s = seconds](RoutineWait& w) { detail::SuspendOnScaledSeconds(w, s); });
  }
};

// Real (unscaled) seconds: runs on at time scale 0.
struct WaitRealSeconds {
  float seconds = 0;
  explicit WaitRealSeconds(float s) : seconds(s) {}
  auto operator co_await() const {
    return detail::MakeAwaiter([s = seconds](RoutineWait& w) { detail::SuspendOnRealSeconds(w, s); });
  }
};

struct NextFrame {
  auto operator co_await() const {
    return detail::MakeAwaiter([](RoutineWait& w) { detail::SuspendOnFrames(w, 1); });
  }
};

struct WaitFrames {
  int frames = 1;
  explicit WaitFrames(int n) : frames(n) {}
  auto operator co_await() const {
    return detail::MakeAwaiter([n = frames](RoutineWait& w) { detail::SuspendOnFrames(w, n < 1 ? 1 : n); });
  }
};

// Polled once per frame, from the next frame on.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  auto operator co_await() && {
    return detail::MakeAwaiter([p = std::move(predicate)](RoutineWait& w) mutable { detail::SuspendOnPredicate(w, std::move(p)); });
  }
};

struct WaitWhile {
  std::function<bool()> predicate;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  auto operator co_await() && {
    return detail::MakeAwaiter([p = std::move(predicate)](RoutineWait& w) mutable {
      detail::SuspendOnPredicate(w, [p = std::move(p)] { return !p(); });
    });
  }
};

// Resumes after the next fixed step's simulation and contacts; the delta then reads the fixed step.
struct WaitPhysicsStep {
  auto operator co_await() const {
    return detail::MakeAwaiter([](RoutineWait& w) { detail::SuspendOnPhysicsStep(w); });
  }
};

// Resumes once the producer completes the flag (checked once per frame).
struct WaitFor {
  CompletionPtr completion;
  explicit WaitFor(CompletionPtr c) : completion(std::move(c)) {}
  auto operator co_await() && {
    return detail::MakeAwaiter([c = std::move(completion)](RoutineWait& w) mutable { detail::SuspendOnCompletion(w, std::move(c)); });
  }
};

// Waits for another started routine; resumes in the same phase in which it ends.
struct WaitRoutine {
  RoutineHandle other;
  explicit WaitRoutine(RoutineHandle h) : other(h) {}
  struct Awaiter {
    RoutineHandle other;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) { return detail::SuspendOnRoutine(h.promise().wait, other); }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{other}; }
};

struct Routine::ChildAwaiter {
  Routine child;
  RoutineHandle started;
  bool await_ready() {
    started = detail::StartChildRoutine(std::move(child));
    return false;
  }
  bool await_suspend(Routine::Handle h) { return detail::SuspendOnRoutine(h.promise().wait, started); }
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this), {}}; }

}  // namespace engine
