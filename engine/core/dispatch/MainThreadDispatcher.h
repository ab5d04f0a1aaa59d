#pragma once

#include <cstddef>
#include <vector>
#include <functional>
#include <mutex>

namespace engine {

// Queue of work that other threads hand to the main thread; the main loop drains it once per frame.
class MainThreadDispatcher {
 public:
  using Task = std::function<void()>;

  MainThreadDispatcher() = default;
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // Safe from any thread. Empty tasks are ignored.
  void Post(Task task);

  // Runs, on the calling thread and in FIFO order, the tasks queued before the call.
  // Tasks posted while draining wait for the next Drain, so a self-reposting task cannot stall a frame.
  // A throwing task is logged and the remaining tasks still run.
  void Drain();

  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Task> queue_;
  // Swapped with the queue on each drain; keeping both buffers means a frame allocates nothing.
  std::vector<Task> batch_;
  bool draining_ = false;
};

}  // namespace engine
