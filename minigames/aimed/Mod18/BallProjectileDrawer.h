#pragma once
#include <optional>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/LaunchVelocity.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
class Projector;
class Transform;
}  // namespace engine

namespace Brisko::BasketballMod18 {

// Draws a row of spheres along a ballistic arc to a target and parks a ground marker where it
// lands. The Mod18 scenes only prepare it: it stays hidden.
class BallProjectileDrawer : public ::SingletonBehaviour<BallProjectileDrawer> {
 public:
  int Iteration = 20;  // spheres on the arc; fewer than 2 is logged and taken as 2
  float SphereStartScale = 0.3f;
  float SphereEndScale = 0.15f;
  std::vector<engine::Ref<engine::Transform>> _arcSpheres;
  float _projectorDistance = 0;
  engine::PrefabRef sphereTemplate;
  engine::Ref<engine::GameObject> _sphereParent;
  engine::Ref<engine::Transform> _shadowProjector;  // may be absent
  engine::Ref<engine::Transform> _shadowProjectorTargetPosition;

  static constexpr engine::Vector3 kParked{-999, -999, -999};

  void Awake() override;

  // Shows or hides the spheres and the projector.
  void SetActive(bool active);
  // The launch from start to target whose apex lies `height` above the target, under |gravity|.
  // None (logged) when there is no such flight: a negative height or rise, no gravity.
  static std::optional<Basketball::Base::LaunchVelocity> CalculateLaunchVelocity(const engine::Vector3& startPoint,
                                                                                 const engine::Vector3& targetPoint,
                                                                                 float height, float gravity);
  // Draws the arc of CalculateLaunchVelocity; without a flight the spheres stay as they were.
  void DrawPath(const engine::Vector3& startPoint, const engine::Vector3& targetPoint, float height, float gravity);
  // Places the spheres along start + v t + ½ g t² for t in [0, timeToTarget], and the projector.
  void DrawPath(const engine::Vector3& startPoint, float gravity, const engine::Vector3& initalVelocity, float timeToTarget);
};

}  // namespace Brisko::BasketballMod18
