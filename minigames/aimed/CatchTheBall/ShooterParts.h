#pragma once
// The shooter family's pieces under the names this game's scene uses.
#include "engine/core/object/GameObject.h"
#include "minigames/aimed/kit/ApexBallLauncher.h"
#include "minigames/aimed/kit/ListPool.h"

namespace Basketball::CatchTheBall {

using ShootBall = Brisko::AimedShot::ApexBallLauncher;
using ObjectPoolItem = Brisko::AimedShot::ObjectPoolItem;

struct PoolPolicy {
  static constexpr bool kBuildAtCreation = true;
  static constexpr bool kParentUnderBallParent = false;
  static constexpr bool kLogExpansion = true;
  static void Append(engine::GameObject* copy);  // to ShootManager.balls
};

class ObjectPooler : public Brisko::AimedShot::ListPool<ObjectPooler, PoolPolicy> {};

}  // namespace Basketball::CatchTheBall
