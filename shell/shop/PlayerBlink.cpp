/*
 * Runs an endless coroutine that waits a random pause, then tweens the eyelid blend shape shut and
 * open again.
 */
#include "shell/shop/PlayerBlink.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/random/Random.h"
#include "engine/tween/Tweens.h"
#include "template/util/BetterWaitForSeconds.h"
#include "template/util/ExtensionFunctions.h"

namespace Brisko {

void PlayerBlink::Start() {
  // Blink reads the body before its first wait, without a check of its own, so it must not start
  // without one.
  if (!body) {
    engine::Log::Error("PlayerBlink on '" + GetGameObject()->Name() + "': no body renderer; the character does not blink");
    return;
  }
  StartRoutine(Blink());
}

engine::Routine PlayerBlink::Blink() {
  // Read once, before the first blink, so each blink ends at the original weight.
  const float restWeight = body->GetBlendShapeWeight(kEyelidShape);
  for (;;) {
    co_await BetterWaitForSeconds::Wait(engine::Random::Range(kMinPause, kMaxPause));
    engine::SkinnedMeshRenderer* renderer = body.Get();
    // The body may have gone during the pause, so it is looked up again.
    if (!renderer) co_return;
    engine::Tween blink = ExtensionFunctions::DOBlendShapeWeight(renderer, kEyelidShape, kClosedWeight,
                                                                 engine::Random::Range(kMinBlink, kMaxBlink));
    // Two yoyo loops make one blink: towards 100, then back.
    blink.SetEase(engine::Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
    co_await blink;
    if (engine::SkinnedMeshRenderer* after = body.Get()) after->SetBlendShapeWeight(kEyelidShape, restWeight);
  }
}

}  // namespace Brisko
