/*
 * Keeps a flat list of timed calls and fires the due ones when Run is given the current time and
 * frame number. Cancelling only flags an entry; Run skips flagged entries and those whose owner is
 * dead, and erases both once its outermost pass ends. Because removal waits, indexes stay valid
 * while a fired method adds or cancels calls.
 */
#include "engine/core/world/DelayedCalls.h"

#include <algorithm>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"

namespace engine {

void DelayedCalls::Add(Component& owner, std::string method, double due, float period, bool repeating) {
  calls_.push_back({owner.LifeBlock(), &owner, std::move(method), due, period, repeating, -1, false});
}

void DelayedCalls::Cancel(const Component& owner) {
  for (auto& c : calls_) {
    if (c.owner == &owner) c.cancelled = true;
  }
}

void DelayedCalls::Cancel(const Component& owner, std::string_view method) {
  for (auto& c : calls_) {
    if (c.owner == &owner && c.method == method) c.cancelled = true;
  }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.life->object && c.owner == &owner && c.method == method;
  });
}

bool DelayedCalls::IsPending(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return !c.cancelled && c.life->object && c.owner == &owner; });
}

void DelayedCalls::Run(double now, int64_t frame) {
  constexpr double kTolerance = 1e-6;
  ++running_;
  // Calls added while running wait for the next frame.
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled || !calls_[i].life->object) {
      calls_[i].cancelled = true;
      continue;
    }
    // The tolerance absorbs rounding: a call due at 2.0 fires at 1.9999995. lastFrame holds a
    // repeating call to one firing per frame number.
    if (now + kTolerance < calls_[i].due || calls_[i].lastFrame == frame) continue;
    Component* owner = calls_[i].owner;
    // A view is enough: it is read only before the call, and for the warning when nothing ran.
    std::string_view method = calls_[i].method;
    // With due 1.0, period 0.5 and now 2.2, due becomes 1.5, so missed beats are made up one per
    // frame.
    if (calls_[i].repeating) {
      calls_[i].lastFrame = frame;
      // A zero period fires once a frame; otherwise catch up to the period grid.
      calls_[i].due = calls_[i].period > 0 ? calls_[i].due + calls_[i].period : now;
    } else {
      // Flagged before the call, so the method can add itself again without this entry counting as
      // pending.
      calls_[i].cancelled = true;
    }
    World& world = World::Current();
    world.Guard(*owner, "delayed call", [&] {
      if (!owner->CallMethod(method)) world.Log().Warning("delayed call: '" + std::string(method) + "' is not a named method of '" + owner->Name() + "'");
    });
  }
  --running_;
  if (running_ == 0) std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.life->object; });
}

}  // namespace engine
