/*
 * Fills both wait stacks when a world first asks for its template state, so early waits need no
 * allocation.
 */
#include "template/core/TemplateState.h"

#include "engine/core/world/World.h"

TemplateState::TemplateState() {
  singletons.reserve(8);
  waitForSecondsPool.reserve(BetterWaitForSeconds::POOL_INITIAL_SIZE);
  waitForSecondsRealtimePool.reserve(BetterWaitForSeconds::POOL_INITIAL_SIZE);
  for (int i = 0; i < BetterWaitForSeconds::POOL_INITIAL_SIZE; ++i) {
    // The stacks hold raw pointers into the owned lists; these stay valid when a list grows,
    // because each wait is a separate heap object.
    ownedWaits.push_back(std::make_unique<BetterWaitForSeconds::WaitForSeconds>());
    waitForSecondsPool.push_back(ownedWaits.back().get());
    ownedRealtimeWaits.push_back(std::make_unique<BetterWaitForSeconds::WaitForSecondsRealtime>());
    waitForSecondsRealtimePool.push_back(ownedRealtimeWaits.back().get());
  }
}

TemplateState::~TemplateState() = default;

TemplateState& TemplateState::Current() { return engine::World::Current().Get<TemplateState>(); }
