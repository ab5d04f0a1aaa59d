#pragma once
// The shooter family's pieces under the names this game's scene uses.
#include "engine/core/object/GameObject.h"
#include "minigames/aimed/kit/ApexBallLauncher.h"
#include "minigames/aimed/kit/CharacterAniController.h"
#include "minigames/aimed/kit/HoopShake.h"
#include "minigames/aimed/kit/ListPool.h"
#include "minigames/aimed/kit/ThrowScriptTest.h"
#include "minigames/aimed/kit/TriggerListen.h"

namespace Basketball::Mod8 {

using BallLauncher = Brisko::AimedShot::ApexBallLauncher;
using CharacterAniController = Brisko::AimedShot::CharacterAniController;
using TriggerListen = Brisko::AimedShot::TriggerListen;
using ObjectPoolItem = Brisko::AimedShot::ObjectPoolItem;

// Light haptic on the floor, then back under `ballParent` (the kit's defaults).
class ThrowScriptTest : public Brisko::AimedShot::ThrowScriptTest {};

// Punch 5 over 2 s (the kit's defaults).
class HoopShake : public Brisko::AimedShot::HoopShake {};

struct PoolPolicy {
  static constexpr bool kBuildAtCreation = false;
  static constexpr bool kParentUnderBallParent = true;
  static constexpr bool kLogExpansion = false;
  static void Append(engine::GameObject* copy);  // to GameManager.balls
};

// Starts before the game manager, which takes its first ball and the nets' colliders from it.
class ObjectPooler : public Brisko::AimedShot::ListPool<ObjectPooler, PoolPolicy> {
 public:
  static constexpr int executionOrder = -10;
};

}  // namespace Basketball::Mod8
