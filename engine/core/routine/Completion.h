#pragma once
#include <memory>

namespace engine {

// A flag that a producer sets once: a tween on completion or kill, an async task, a web request.
// Routines wait on it with `co_await WaitFor(completion)`.
struct Completion {
  bool done = false;
  void Complete() { done = true; }
};

using CompletionPtr = std::shared_ptr<Completion>;

inline CompletionPtr MakeCompletion() { return std::make_shared<Completion>(); }

}  // namespace engine
