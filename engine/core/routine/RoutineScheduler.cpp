/*
 * Keeps started coroutines in a slot table and drives each one from its start to the destruction
 * of its frame. Start, the two resume passes and the wake-up of waiters go through Resume; endings
 * go through End, which destroys the frame and then wakes the routines waiting on it. Passes walk
 * order_ by index while routines start and stop others, so ended slots stay listed until no pass
 * runs and Compact can recycle them. The detail functions at the bottom are called by awaiters to
 * write the wait that the passes later test.
 */
#include "engine/core/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/world/World.h"

namespace engine {

namespace {
// Absorbs rounding between summed frame times and a deadline: 0.1f widened to double is about
// 0.1000000015, which six frames of 1/60 s would just miss.
constexpr double kTimeTolerance = 1e-6;
}

// A coroutine handle does not free its frame when it goes away, so the frames are destroyed here,
// while the vectors End works on still exist.
RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Entry& e = slots_[slot];
  e.handle = handle;
  e.owner = &owner;
  e.live = true;
  e.running = false;
  e.stopRequested = false;
  ++live_;
  order_.push_back(slot);
  RoutineHandle result{slot, e.generation};
  // A routine started on an inactive or dying owner never runs.
  if (owner.IsDestroyPending() || !owner.GetGameObject()->ActiveInHierarchy()) {
    World::Current().Log().Warning("routine not started: '" + owner.Name() + "' is inactive");
    // Frees the frame without running any of the body.
    End(slot);
    return {};
  }
  Resume(slot);
  return IsRunning(result) ? result : RoutineHandle{};
}

// If slot 3 ends at generation 1 it moves on to generation 2, so an old handle {3, 1} finds
// nothing, even when a new routine lives in that slot.
RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle h) {
  if (!h.IsValid() || h.slot >= slots_.size()) return nullptr;
  Entry& e = slots_[h.slot];
  return e.live && e.generation == h.generation ? &e : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle h) const {
  return const_cast<RoutineScheduler*>(this)->Find(h);
}

// A routine told to stop while it executes counts as ended at once, though its frame lives until
// it next suspends.
bool RoutineScheduler::IsRunning(RoutineHandle h) const {
  const Entry* e = Find(h);
  return e && !e->stopRequested;
}

Component* RoutineScheduler::CurrentOwner() const {
  return running_.empty() ? nullptr : slots_[running_.back()].owner;
}

void RoutineScheduler::Resume(uint32_t slot) {
  {
    Entry& e = slots_[slot];
    if (!e.live || e.running || e.stopRequested) return;
    e.running = true;
    // Releases whatever the finished wait's predicate or completion kept alive.
    e.handle.promise().wait = RoutineWait{};
  }
  running_.push_back(slot);
  Routine::Handle handle = slots_[slot].handle;
  handle.resume();
  running_.pop_back();
  // slots_ may have grown while the routine ran: index again.
  Entry& e = slots_[slot];
  // Cleared before the calls to End below, which would otherwise just mark the routine and leave
  // its frame alive.
  e.running = false;
  // The promise caught the exception, so nothing unwinds through resume(). It is rethrown here to
  // learn its type; one not derived from std::exception is logged with a null pointer.
  if (auto error = handle.promise().exception) {
    handle.promise().exception = nullptr;
    Component* owner = e.owner;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& ex) {
      World::Current().LogHandlerException(*owner, "routine", &ex);
    } catch (...) {
      World::Current().LogHandlerException(*owner, "routine", nullptr);
    }
    End(slot);
    return;
  }
  if (handle.done() || e.stopRequested) End(slot);
}

void RoutineScheduler::End(uint32_t slot) {
  Entry& e = slots_[slot];
  if (!e.live) return;
  if (e.running) {
    // It is on the stack: it ends when it next suspends.
    e.stopRequested = true;
    return;
  }
  RoutineHandle ended{slot, e.generation};
  Routine::Handle handle = e.handle;
  // The entry is retired before the frame is destroyed: destructors in the frame may call back
  // into the scheduler and must find this routine already gone.
  e.live = false;
  e.handle = {};
  e.owner = nullptr;
  ++e.generation;
  // 0 means no routine, so a wrapped counter skips it.
  if (e.generation == 0) e.generation = 1;
  --live_;
  needsCompact_ = true;
  // Destroying the frame runs its locals' destructors (scope guards).
  handle.destroy();
  ResumeWaitersOn(ended);
  if (iterating_ == 0) Compact();
}

// Runs for stopped routines as well as finished ones. Chains unwind by recursion: if A waits on B
// and B on C, the end of C resumes B, and if B then finishes, its own End resumes A.
void RoutineScheduler::ResumeWaitersOn(RoutineHandle ended) {
  for (size_t i = 0; i < order_.size(); ++i) {
    uint32_t slot = order_[i];
    Entry& e = slots_[slot];
    if (!e.live || e.running || e.stopRequested) continue;
    const RoutineWait& w = e.handle.promise().wait;
    if (w.kind == RoutineWait::Kind::Routine && w.other == ended) Resume(slot);
  }
}

void RoutineScheduler::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  // Keeps the remaining start order. A slot becomes reusable only as it leaves order_, so none is
  // listed twice.
  std::erase_if(order_, [&](uint32_t slot) {
    if (slots_[slot].live) return false;
    free_.push_back(slot);
    return true;
  });
}

void RoutineScheduler::RequestStop(uint32_t slot) {
  Entry& e = slots_[slot];
  if (!e.live) return;
  e.stopRequested = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Find(handle)) End(handle.slot);
}

template <class Pred>
void RoutineScheduler::StopWhere(Pred&& shouldStop) {
  ++iterating_;
  // Mark all first, so that a routine waiting on another one being stopped does not resume.
  for (size_t i = 0; i < order_.size(); ++i) {
    Entry& e = slots_[order_[i]];
    // live is tested first because an ended entry has a null owner, which StopOrphaned's condition
    // would dereference.
    if (e.live && shouldStop(e)) RequestStop(order_[i]);
  }
  for (size_t i = 0; i < order_.size(); ++i) {
    if (slots_[order_[i]].live && slots_[order_[i]].stopRequested) End(order_[i]);
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

void RoutineScheduler::StopAllOwnedBy(const Component& owner) {
  StopWhere([&](const Entry& e) { return e.owner == &owner; });
}

void RoutineScheduler::StopOrphaned() {
  StopWhere([](const Entry& e) { return e.owner->IsDestroyPending() || !e.owner->GetGameObject()->ActiveInHierarchy(); });
}

void RoutineScheduler::StopAll() {
  StopWhere([](const Entry&) { return true; });
}

bool RoutineScheduler::Due(const RoutineWait& w, int64_t frame, double scaledTime, double realTime) const {
  // Checked first, so a predicate is not called in the frame that began its wait.
  if (frame < w.notBeforeFrame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
    case RoutineWait::Kind::Frames: return true;
    case RoutineWait::Kind::ScaledSeconds: return scaledTime + kTimeTolerance >= w.deadline;
    case RoutineWait::Kind::RealSeconds: return realTime + kTimeTolerance >= w.deadline;
    case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
    case RoutineWait::Kind::Completion: return !w.completion || w.completion->done;
    // These two wake by other paths: ResumePhysicsWaiters and End.
    case RoutineWait::Kind::PhysicsStep:
    case RoutineWait::Kind::Routine: return false;
  }
  return false;
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred&& isDue) {
  ++iterating_;
  // Routines started during this pass have waited already (they ran at their start), so the
  // count read up front is the whole pass.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    uint32_t slot = order_[i];
    Entry& e = slots_[slot];
    if (!e.live || e.running || e.stopRequested) continue;
    bool due = false;
    try {
      due = isDue(e.handle.promise().wait);
    } catch (const std::exception& ex) {
      World::Current().LogHandlerException(*e.owner, "routine wait condition", &ex);
      End(slot);
      continue;
    }
    if (due) Resume(slot);
  }
  --iterating_;
  if (iterating_ == 0) Compact();
}

void RoutineScheduler::ResumeFramePhase(int64_t frame, double scaledTime, double realTime) {
  ResumeWhere([&](const RoutineWait& w) { return Due(w, frame, scaledTime, realTime); });
}

void RoutineScheduler::ResumePhysicsWaiters() {
  ResumeWhere([](const RoutineWait& w) { return w.kind == RoutineWait::Kind::PhysicsStep; });
}

// --- waits ---

namespace detail {

namespace {
int64_t NextFrameIndex() { return World::Current().TimeData().frameCount + 1; }
}  // namespace

void SuspendOnScaledSeconds(RoutineWait& w, double seconds) {
  const TimeState& t = World::Current().TimeData();
  w.kind = RoutineWait::Kind::ScaledSeconds;
  w.notBeforeFrame = t.frameCount + 1;
  w.deadline = t.time + seconds;
}

void SuspendOnRealSeconds(RoutineWait& w, double seconds) {
  const TimeState& t = World::Current().TimeData();
  w.kind = RoutineWait::Kind::RealSeconds;
  w.notBeforeFrame = t.frameCount + 1;
  w.deadline = t.unscaledTime + seconds;
}

void SuspendOnFrames(RoutineWait& w, int64_t frames) {
  w.kind = frames <= 1 ? RoutineWait::Kind::NextFrame : RoutineWait::Kind::Frames;
  w.notBeforeFrame = World::Current().TimeData().frameCount + frames;
  w.frames = frames;
}

void SuspendOnPredicate(RoutineWait& w, std::function<bool()> predicate) {
  w.kind = RoutineWait::Kind::Until;
  w.notBeforeFrame = NextFrameIndex();
  w.predicate = std::move(predicate);
}

void SuspendOnPhysicsStep(RoutineWait& w) {
  w.kind = RoutineWait::Kind::PhysicsStep;
  // No frame limit: a step later in the same frame may resume it.
  w.notBeforeFrame = 0;
}

void SuspendOnCompletion(RoutineWait& w, CompletionPtr completion) {
  w.kind = RoutineWait::Kind::Completion;
  w.notBeforeFrame = NextFrameIndex();
  w.completion = std::move(completion);
}

// False keeps the coroutine from suspending, so waiting on an ended or invalid handle goes
// straight on; once suspended, it would have no ending left to wake it.
bool SuspendOnRoutine(RoutineWait& w, RoutineHandle other) {
  if (!World::Current().Routines().IsRunning(other)) return false;
  w.kind = RoutineWait::Kind::Routine;
  w.other = other;
  return true;
}

RoutineHandle StartChildRoutine(Routine routine) {
  World& world = World::Current();
  Component* owner = world.Routines().CurrentOwner();
  if (!owner) {
    world.Log().Error("a child routine can only be awaited inside a routine");
    return {};
  }
  // The child runs to its first wait inside this call, while the parent is still marked as
  // running. If it ends there, the handle is invalid and SuspendOnRoutine lets the parent
  // continue.
  return world.Routines().Start(*owner, std::move(routine));
}

}  // namespace detail

}  // namespace engine
