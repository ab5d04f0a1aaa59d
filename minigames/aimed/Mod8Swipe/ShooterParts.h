#pragma once
// The shooter family's pieces under the names this game's scene uses.
#include "engine/core/object/GameObject.h"
#include "minigames/aimed/kit/ApexBallLauncher.h"
#include "minigames/aimed/kit/CharacterAniController.h"
#include "minigames/aimed/kit/HoopShake.h"
#include "minigames/aimed/kit/ListPool.h"
#include "minigames/aimed/kit/ThrowScriptTest.h"
#include "minigames/aimed/kit/TriggerListen.h"

namespace Basketball::Mod8Swipe {

using BallLauncher = Brisko::AimedShot::ApexBallLauncher;
using CharacterAniController = Brisko::AimedShot::CharacterAniController;
using TriggerListen = Brisko::AimedShot::TriggerListen;
using ObjectPoolItem = Brisko::AimedShot::ObjectPoolItem;

// The floor only switches the ball off, 2.3 s later: no haptic, no re-parenting.
class ThrowScriptTest : public Brisko::AimedShot::ThrowScriptTest {
 public:
  ThrowScriptTest() {
    hapticOnFloor = false;
    reparentOnRecycle = false;
  }
};

// A short, strong wobble: punch 10 over 0.4 s.
class HoopShake : public Brisko::AimedShot::HoopShake {
 public:
  HoopShake() {
    punch = 10.0f;
    duration = 0.4f;
  }
};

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

}  // namespace Basketball::Mod8Swipe
