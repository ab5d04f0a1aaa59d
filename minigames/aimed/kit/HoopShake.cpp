/*
 * Listens for collisions on a referenced surface object and answers a thrown ball with one punch
 * tween. OnEnable and OnDisable pair the subscription through listener_, and _onAnimation holds
 * back further hits until the tween completes.
 */
#include "minigames/aimed/kit/HoopShake.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "minigames/aimed/kit/ThrowScriptTest.h"

namespace Brisko::AimedShot {

using namespace engine;

void HoopShake::OnEnable() {
  TriggerListen* surface = _surfaceTriggers.Get();
  if (!surface) return;
  listener_ = surface->OnCollisionEnterEvent.Add([this](const Collision& c) { OnSurfaceCollision(c); });
  initRot = surface->GetTransform()->Rotation();
}

void HoopShake::OnDisable() {
  if (TriggerListen* surface = _surfaceTriggers.Get()) surface->OnCollisionEnterEvent.Remove(listener_);
  listener_ = {};
}

void HoopShake::OnSurfaceCollision(const Collision& collision) {
  // Other bodies that touch the surface are ignored: the object that hits it must itself carry a
  // ThrowScriptTest.
  if (!collision.gameObject || !collision.gameObject->GetComponent<ThrowScriptTest>()) return;
  // A hit during the wobble is dropped, not queued.
  if (_onAnimation) return;
  _onAnimation = true;
  Transform* self = GetTransform();
  Tweens::PunchRotation(self, self->Forward() * punch, duration, VIBRATO, ELASTICITY)
      .SetEase(Ease::InOutSine)
      .SetLoops(1)
      .OnComplete([this] {
        GetTransform()->SetLocalRotation(initRot);
        _onAnimation = false;
      });
}

}  // namespace Brisko::AimedShot
