/*
 * Moves a camera after a thrown ball in fixed steps while tweens ease the follow settings in.
 * BeginFollow and ContinueFollow start the tweens, most of which write into the FollowCamera
 * record, and StepFollowCamera uses whatever the record holds at that step. The value BeginFollow
 * returns has to be handed to ContinueFollow, since the record's own x offset is 0 by then.
 */
#include "minigames/aimed/kit/FollowCamera.h"

#include <algorithm>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/Transform.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace Brisko::AimedShot {

using namespace engine;

void StepFollowCamera(FollowCamera& f, const Vector3& ballPosition, const Vector3& ballVelocity, float fixedStep,
                      bool turn) {
  Transform* camera = f.cameraTR.Get();
  if (!camera) return;
  // The speed factor is held at 1 or more, so a slow ball does not shrink the offset. With the
  // modifier at 1.5, a speed of 10 gives 15; at a distance lerp of 0.5 that makes k = 1 + 14 × 0.5
  // = 8, and at 0 k is 1.
  const float k =
      Mathf::Lerp(1.0f, std::max(1.0f, ballVelocity.Magnitude() * f.cameraFollowDistanceModifier), f.cameraFollowDistanceLerp);
  const Vector3 target = ballPosition + f.cameraOffset * k;
  // A lerp of 10 with a step of 0.01 covers a tenth of the remaining way; the clamp stops a large
  // product from overshooting.
  const Vector3 position = Vector3::Lerp(camera->Position(), target, Mathf::Clamp01(f.cameraFollowPositionLerp * fixedStep));
  camera->SetPosition(position);
  if (!turn) return;
  const Vector3 look = ballPosition - position;
  // With the camera practically on the ball there is no direction to look along, so the rotation
  // is kept.
  if (look.SqrMagnitude() < 1e-12f) return;
  const Quaternion wanted = Quaternion::LookRotation(look, Vector3::Up());
  camera->SetRotation(Quaternion::Lerp(camera->Rotation(), wanted, Mathf::Clamp01(f.cameraFollowRotationLerp * fixedStep)));
}

float BeginFollow(FollowCamera& f) {
  if (Camera* camera = f._camera.Get()) {
    Tween::To<float>([camera] { return camera->FieldOfView(); }, [camera](const float& v) { camera->SetFieldOfView(v); },
                     f.cameraFollowFOV, 1.0f)
        .SetEase(Ease::Linear)
        .SetTarget(camera);
  }
  const float remembered = f.cameraOffset.x;
  f.cameraOffset.x = 0;
  return remembered;
}

void ContinueFollow(FollowCamera& f, Object* owner, float rememberedX, float shadowDistance) {
  // The tween lambdas hold this raw pointer, so the record must stay at its address while they
  // run.
  FollowCamera* record = &f;
  if (rememberedX != 0.0f) {
    f.cameraFollowRotationLerp *= 7.5f;
    Tween::To<float>([record] { return record->cameraOffset.x; }, [record](const float& v) { record->cameraOffset.x = v; },
                     rememberedX, 1.0f)
        .SetEase(Ease::Linear)
        .SetTarget(owner);
    // Read after the ×7.5: a lerp of 5 has become 37.5 here and eases down to 7.5.
    const float from = f.cameraFollowRotationLerp;
    Tween::To<float>([record] { return record->cameraFollowRotationLerp; },
                     [record](const float& v) { record->cameraFollowRotationLerp = v; }, 0.2f * from, 2.0f)
        .SetFrom(from)
        .SetEase(Ease::Linear)
        .SetTarget(owner);
  }
  Tween::To<float>([record] { return record->cameraFollowDistanceLerp; },
                   [record](const float& v) { record->cameraFollowDistanceLerp = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetTarget(owner);
  Tween::To<float>([] { return QualitySettings::ShadowDistance(); }, [](const float& d) { QualitySettings::SetShadowDistance(d); },
                   shadowDistance, 1.0f)
      .SetEase(Ease::Linear)
      .SetTarget(owner);
}

}  // namespace Brisko::AimedShot
