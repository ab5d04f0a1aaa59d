#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/routine/Completion.h"
#include "engine/core/routine/FramePool.h"
#include "engine/core/routine/RoutineHandle.h"

namespace engine {

// What a suspended routine waits for. Stored inline in the routine, so waiting allocates nothing.
struct RoutineWait {
  enum class Kind { None, NextFrame, Frames, ScaledSeconds, RealSeconds, Until, PhysicsStep, Routine, Completion };
  Kind kind = Kind::None;
  int64_t notBeforeFrame = 0;  // every wait lasts until at least the next frame
  int64_t frames = 0;
  double deadline = 0;
  std::function<bool()> predicate;
  RoutineHandle other;
  CompletionPtr completion;
};

// A routine: a C++20 coroutine owned by a component and stepped by the world.
//   Routine Blink() { for (;;) { Toggle(); co_await WaitSeconds(0.5f); } }
//   StartRoutine(Blink());
// A Routine does nothing until started; destroying an unstarted one frees it.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    // Frames come from the pool: starting a routine in play reuses an ended one's frame.
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Free(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  bool IsEmpty() const { return !handle_; }

  // `co_await Child();` starts the child on the same owner and waits until it ends.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace engine
