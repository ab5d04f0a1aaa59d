/*
 * Moves tasks between threads through two vectors: Post appends to one under the mutex, and Drain
 * swaps it out and runs the batch unlocked, so a task can post again without deadlock.
 */
#include "engine/core/dispatch/MainThreadDispatcher.h"

#include <exception>
#include <utility>

#include "engine/core/log/Logger.h"

namespace engine {

void MainThreadDispatcher::Post(Task task) {
  if (!task) {
    return;
  }
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(task));
}

void MainThreadDispatcher::Drain() {
  // A task that drains again (re-entrantly) finds nothing to do rather than reusing the batch.
  if (draining_) return;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return;
    // The batch was cleared by the last drain, so the swap leaves an empty queue.
    batch_.swap(queue_);
  }
  // Not guarded by the mutex, so Drain belongs to one thread.
  draining_ = true;
  for (Task& task : batch_) {
    try {
      task();
    } catch (const std::exception& e) {
      Log::Exception(e, "main-thread task");
    } catch (...) {
      Log::Error("main-thread task: threw a non-standard exception");
    }
  }
  batch_.clear();
  draining_ = false;
}

size_t MainThreadDispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
