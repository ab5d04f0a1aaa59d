#pragma once
#include <memory>
#include <vector>

#include "engine/core/world/Subsystem.h"
#include "template/util/SimplePool.h"

namespace engine {
struct Sprite;
}

namespace PlayframeNamespace {

class Coin3D;
class CurrencyIconHolder;

// What the coin classes would keep in statics (the currency icon and its holders, the 3D coin
// pool), per world, so every world starts without them.
struct CoinState : engine::Service {
  static CoinState& Current();

  std::shared_ptr<engine::Sprite> icon;
  std::vector<CurrencyIconHolder*> holders;
  std::unique_ptr<SimplePool<Coin3D>> coin3DPool;
};

}  // namespace PlayframeNamespace
