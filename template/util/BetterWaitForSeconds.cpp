/*
 * Hands out reusable wait objects for routines and takes them back, one stack per clock. Taking a
 * wait marks it handed out, raises its ticket and only then sets its end time. A wait returns
 * through Pool, called by the poll that ends it or by the awaiter's destructor. The stacks live in
 * the current TemplateState, so they hold no static storage here.
 */
#include "template/util/BetterWaitForSeconds.h"

#include <memory>

#include "engine/core/time/Time.h"
#include "template/core/TemplateState.h"

namespace {

// The stack holds bare pointers while `owned` keeps the objects, so growth of `owned` moves the
// unique_ptrs but leaves earlier pointers valid.
template <class W>
W& Take(std::vector<W*>& stack, std::vector<std::unique_ptr<W>>& owned) {
  W* wait;
  if (stack.empty()) {
    owned.push_back(std::make_unique<W>());
    wait = owned.back().get();
  } else {
    wait = stack.back();
    stack.pop_back();
  }
  return *wait;
}

}  // namespace

float BetterWaitForSeconds::ScaledNow() { return engine::Time::TimeSinceStart(); }
float BetterWaitForSeconds::RealNow() { return engine::Time::UnscaledTime(); }

BetterWaitForSeconds::WaitForSeconds& BetterWaitForSeconds::Wait(float seconds) {
  auto& state = TemplateState::Current();
  WaitForSeconds& wait = Take(state.waitForSecondsPool, state.ownedWaits);
  wait.handedOut_ = true;
  ++wait.ticket_;
  wait.Initialize(seconds);
  return wait;
}

BetterWaitForSeconds::WaitForSecondsRealtime& BetterWaitForSeconds::WaitRealtime(float seconds) {
  auto& state = TemplateState::Current();
  WaitForSecondsRealtime& wait = Take(state.waitForSecondsRealtimePool, state.ownedRealtimeWaits);
  wait.handedOut_ = true;
  ++wait.ticket_;
  wait.Initialize(seconds);
  return wait;
}

void BetterWaitForSeconds::Pool(WaitForSeconds& wait) {
  // Without this check a second return would stack the same pointer twice, and two routines could
  // then share one wait.
  if (!wait.handedOut_) return;
  wait.handedOut_ = false;
  TemplateState::Current().waitForSecondsPool.push_back(&wait);
}

void BetterWaitForSeconds::Pool(WaitForSecondsRealtime& wait) {
  if (!wait.handedOut_) return;
  wait.handedOut_ = false;
  TemplateState::Current().waitForSecondsRealtimePool.push_back(&wait);
}

int BetterWaitForSeconds::PooledCount() { return static_cast<int>(TemplateState::Current().waitForSecondsPool.size()); }
int BetterWaitForSeconds::PooledRealtimeCount() {
  return static_cast<int>(TemplateState::Current().waitForSecondsRealtimePool.size());
}
