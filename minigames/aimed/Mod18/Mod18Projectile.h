#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Transform;
}

namespace Brisko::BasketballMod18 {

// The aim arrow on the ground: it points along the horizontal aim and grows with the pull.
class Mod18Projectile : public ::SingletonBehaviour<Mod18Projectile> {
 public:
  engine::Ref<engine::Transform> arrowPivot;  // placed and turned
  engine::Ref<engine::Transform> arrow;       // scaled
  engine::Vector3 shrunkScale{0.2f, 0.2f, 0.2f};

  // Shows or hides the pivot's object.
  void SetActive(bool active);
  // The pivot to startPoint, facing (v.x, 0, v.z); the arrow from shrunkScale (pull just above 0)
  // to full size (pull 1), no size at pull 0.
  void DrawProjectile(const engine::Vector3& startPoint, const engine::Vector3& initialVelocity, float normalizedVelocity);
};

}  // namespace Brisko::BasketballMod18
