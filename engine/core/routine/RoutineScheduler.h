#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/routine/Routine.h"

namespace engine {

class Component;

// Owns every started routine and resumes them in start order.
class RoutineScheduler {
 public:
  // Room for routines started from inside running ones, so nesting adds no growth in play.
  RoutineScheduler() { running_.reserve(8); }
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait. The handle is invalid if it ended already.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOwnedBy(const Component& owner);
  // Stops every routine whose owner is being destroyed or whose object is no longer active.
  void StopOrphaned();
  void StopAll();

  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const { return live_; }
  // The owner of the routine now executing, or nullptr outside routines.
  Component* CurrentOwner() const;

  // The frame's routine phase: frame, time, predicate and completion waits.
  void ResumeFramePhase(int64_t frame, double scaledTime, double realTime);
  // After each fixed step's simulation and contacts.
  void ResumePhysicsWaiters();

 private:
  struct Entry {
    Routine::Handle handle;
    Component* owner = nullptr;
    uint32_t generation = 1;
    bool live = false;
    bool running = false;
    bool stopRequested = false;
  };

  Entry* Find(RoutineHandle handle);
  const Entry* Find(RoutineHandle handle) const;
  void Resume(uint32_t slot);
  void End(uint32_t slot);
  void RequestStop(uint32_t slot);
  void ResumeWaitersOn(RoutineHandle ended);
  template <class Pred>
  void StopWhere(Pred&& shouldStop);
  template <class Pred>
  void ResumeWhere(Pred&& isDue);
  void Compact();
  bool Due(const RoutineWait& wait, int64_t frame, double scaledTime, double realTime) const;

  std::vector<Entry> slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> order_;  // slots in start order; ended ones are removed by Compact
  std::vector<uint32_t> running_;
  size_t live_ = 0;
  int iterating_ = 0;
  bool needsCompact_ = false;
};

}  // namespace engine
