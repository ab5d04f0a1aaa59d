/*
 * Lays a row of sphere copies along a ballistic arc and puts a projector at its end. Awake builds
 * the spheres once and hides everything; DrawPath only moves and scales them, so SetActive has to
 * be called for the arc to be seen. The overload that takes a target solves the launch first and
 * passes velocity and flight time to the overload that places the spheres.
 */
#include "minigames/aimed/Mod18/BallProjectileDrawer.h"

#include <cmath>
#include <string>

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/Projector.h"
#include "shell/kit/PlainApexLaunch.h"

namespace Brisko::BasketballMod18 {

using namespace engine;

void BallProjectileDrawer::Awake() {
  ::SingletonBehaviour<BallProjectileDrawer>::Awake();
  if (!IsInstance()) return;
  if (Iteration < 2) {
    Log::Error("BallProjectileDrawer: Iteration " + std::to_string(Iteration) + " is below 2; 2 spheres are drawn");
    Iteration = 2;
  }
  Transform* parent = _sphereParent ? _sphereParent->GetTransform() : nullptr;
  _arcSpheres.clear();
  _arcSpheres.reserve(static_cast<size_t>(Iteration));
  // Without a template no sphere is made and a failed copy is left out, so DrawPath goes by the
  // size of _arcSpheres and not by Iteration.
  for (int i = 0; i < Iteration && sphereTemplate; ++i) {
    if (GameObject* sphere = Instantiate(sphereTemplate, parent)) _arcSpheres.emplace_back(sphere->GetTransform());
  }
  if (Transform* projector = _shadowProjector.Get()) {
    // A near plane of 1 gives 0.95, the distance along z by which DrawPath sets the projector back
    // from the end of the arc.
    if (auto* p = projector->GetGameObject()->GetComponent<Projector>()) _projectorDistance = p->nearClipPlane - 0.05f;
  }
  SetActive(false);
}

void BallProjectileDrawer::SetActive(bool active) {
  if (GameObject* parent = _sphereParent.Get()) parent->SetActive(active);
  if (Transform* projector = _shadowProjector.Get()) projector->GetGameObject()->SetActive(active);
}

std::optional<Basketball::Base::LaunchVelocity> BallProjectileDrawer::CalculateLaunchVelocity(const Vector3& startPoint,
                                                                                             const Vector3& targetPoint,
                                                                                             float height, float gravity) {
  const Vector3 horizontal{targetPoint.x - startPoint.x, 0, targetPoint.z - startPoint.z};
  // From y 1 to y 3 with height 0.5, dy is 2 and the apex rise 2.5. From y 3 down to y 1 the rise
  // is -1.5, which gives no flight.
  const float dy = targetPoint.y - startPoint.y;
  // The apex `height` above the target is dy + height above the start.
  auto flight = Basketball::Base::ApexFlight(horizontal, dy, dy + height, -std::fabs(gravity));
  if (!flight) {
    Log::Error("BallProjectileDrawer: no arc to the target (height " + std::to_string(height) + ", rise " +
               std::to_string(dy + height) + ", gravity " + std::to_string(gravity) + ")");
  }
  return flight;
}

void BallProjectileDrawer::DrawPath(const Vector3& startPoint, const Vector3& targetPoint, float height, float gravity) {
  if (auto flight = CalculateLaunchVelocity(startPoint, targetPoint, height, gravity)) {
    DrawPath(startPoint, gravity, flight->velocity, flight->time);
  }
}

void BallProjectileDrawer::DrawPath(const Vector3& startPoint, float gravity, const Vector3& initalVelocity,
                                    float timeToTarget) {
  // The sign of the argument does not matter: 9.81 and -9.81 both pull down, as in
  // CalculateLaunchVelocity.
  const Vector3 g{0, -std::fabs(gravity), 0};
  const int n = static_cast<int>(_arcSpheres.size());
  Vector3 last = startPoint;
  for (int i = 0; i < n; ++i) {
    // Dividing by n - 1 puts the last sphere exactly at timeToTarget: 5 spheres get u = 0, 0.25,
    // 0.5, 0.75 and 1. A single sphere stays at the start, which avoids 0/0.
    const float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    const float t = u * timeToTarget;
    last = startPoint + initalVelocity * t + g * (0.5f * t * t);
    if (Transform* sphere = _arcSpheres[static_cast<size_t>(i)].Get()) {
      sphere->SetPosition(last);
      const float s = Mathf::Lerp(SphereStartScale, SphereEndScale, u);
      sphere->SetLocalScale({s, s, s});
    }
  }
  Transform* projector = _shadowProjector.Get();
  if (!projector) return;
  const Transform* target = _shadowProjectorTargetPosition.Get();
  // After the loop last is the end of the arc, or the start point when there are no spheres. The
  // projector is used only if that point reaches the target's x; otherwise it waits far outside
  // the scene.
  if (target && last.x >= target->Position().x) {
    projector->SetPosition(last - Vector3{0, 0, _projectorDistance});
  } else {
    projector->SetPosition(kParked);
  }
}

}  // namespace Brisko::BasketballMod18
