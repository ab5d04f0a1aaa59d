#include "minigames/aimed/Mod18/Mod18Projectile.h"

#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"

namespace Brisko::BasketballMod18 {

using namespace engine;

void Mod18Projectile::SetActive(bool active) {
  if (Transform* pivot = arrowPivot.Get()) pivot->GetGameObject()->SetActive(active);
}

void Mod18Projectile::DrawProjectile(const Vector3& startPoint, const Vector3& initialVelocity, float normalizedVelocity) {
  Transform* pivot = arrowPivot.Get();
  if (!pivot) return;
  pivot->SetPosition(startPoint);
  const Vector3 flat{initialVelocity.x, 0, initialVelocity.z};
  // A straight-up aim has no heading: the pivot keeps its last one.
  if (flat.SqrMagnitude() > 1e-12f) pivot->SetRotation(Quaternion::LookRotation(flat, Vector3::Up()));
  if (Transform* shaft = arrow.Get()) {
    shaft->SetLocalScale(normalizedVelocity > 0 ? Vector3::Lerp(shrunkScale, Vector3::One(), normalizedVelocity)
                                                : Vector3::Zero());
  }
}

}  // namespace Brisko::BasketballMod18
