/*
 * Finds the coin state of the current world, looked up afresh on every call.
 */
#include "template/coins/CoinState.h"

#include "engine/core/world/World.h"
#include "template/coins/Coin3D.h"
#include "template/coins/CurrencyIconHolder.h"

namespace PlayframeNamespace {

CoinState& CoinState::Current() { return engine::World::Current().Get<CoinState>(); }

}  // namespace PlayframeNamespace
