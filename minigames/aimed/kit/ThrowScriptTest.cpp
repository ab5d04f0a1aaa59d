/*
 * Switches a thrown ball off a fixed delay after it touches a respawn surface, with an optional
 * buzz at contact and an optional return to its parent.
 */
#include "minigames/aimed/kit/ThrowScriptTest.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/device/Haptics.h"

namespace Brisko::AimedShot {

using namespace engine;

void ThrowScriptTest::OnCollisionEnter(const Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(RESPAWN_TAG)) return;
  if (hapticOnFloor) Haptics::Play(HapticKind::LightImpact);
  // Each contact starts its own routine, so after several bounces the earliest one ends the ball's
  // turn.
  StartRoutine(Recycle());
}

Routine ThrowScriptTest::Recycle() {
  co_await WaitSeconds(RECYCLE_DELAY);
  // Parent first: deactivating ends this routine.
  if (reparentOnRecycle) GetTransform()->SetParent(ballParent.Get(), true);
  GetGameObject()->SetActive(false);
}

}  // namespace Brisko::AimedShot
