#pragma once
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "minigames/aimed/Mod18/BallMod18.h"

namespace engine {
class Animator;
class Collider;
class SphereCollider;
class Transform;
}  // namespace engine

namespace Brisko::BasketballMod18 {

// The ball of the rail scene: a rail contact that is slow enough, fast enough, shallow enough and
// near the start of the rail's path puts it on the path; it rides the path's animation and leaves
// at the end with the path's fixed throw. Until its first contact its sphere is 10 % larger.
class BallMod18v2 : public BallMod18 {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Transform> animReferenceBall;
  float animLocomotionMaxDistance = 0.5f;
  bool animLocomotion = false;  // riding
  float animSampledArea = 0.3f;  // the leading fraction of the clip that is sampled
  int animSampleResolution = 10;
  std::vector<engine::Vector3> animSamples;
  float positionLerpT = 0;
  engine::Vector3 initialContactPos;
  engine::Vector3 prevReferencePos;
  engine::Quaternion prevReferenceRot;
  engine::Ref<engine::Collider> pathCollider;
  float splineSpeed = 10, splineExitSpeed = 10, splineExitRotationSpeed = 10;  // not read
  engine::Vector2 locomotionSpeedRange;  // min, max
  float locomotionMaxAngle = 0;          // degrees
  bool radiusReset = false;

  static constexpr float kEnlargement = 1.1f;

  // The sampled path point nearest to `hitPoint` with its normalised time and the path's
  // direction there; t −1, forward and the zero point when no sample is within reach.
  engine::Vector3 FindClosestContactPoint(const engine::Vector3& hitPoint, float& normalizedT, engine::Vector3& direction) const;

  // Launched: also shows the coin counter and the level label again.
  void Initialize() override;
  // The stuck test, then the ride.
  void FixedUpdate() override;
  // The "Finish" contact, the first-contact radius, then the catch gates.
  void HandleCollision(const engine::Collision& collision) override;

  void Awake() override;
  void Start() override;

 private:
  engine::SphereCollider* Sphere() const;
  void Catch(engine::Collider* rail, float t);
  void Release();
  float railPauseLeft_ = 0;  // seconds until the rail collides again after a release
};

}  // namespace Brisko::BasketballMod18
