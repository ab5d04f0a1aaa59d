#pragma once
#include <memory>

#include "engine/core/routine/FramePool.h"

namespace engine {

// A flag that a producer sets once: a tween on completion or kill, an async task, a web request.
// Routines wait on it with `co_await WaitFor(completion)`.
struct Completion {
  bool done = false;
  void Complete() { done = true; }
};

using CompletionPtr = std::shared_ptr<Completion>;

// From the frame pool: a routine awaiting a tween makes one per wait.
inline CompletionPtr MakeCompletion() { return std::allocate_shared<Completion>(FramePoolAllocator<Completion>()); }

}  // namespace engine
