#pragma once
#include <functional>

namespace engine {

class MainThreadDispatcher;

// Hands work to the main thread; the queue drains once a frame at the start of the update phase.
struct MainThread {
  // The current world's dispatcher. A worker thread should take it once on the main thread and
  // post to it, so that it never reads the current world itself.
  static MainThreadDispatcher& Dispatcher();
  static void Post(std::function<void()> task);
};

}  // namespace engine
