#pragma once
#include <vector>

#include "engine/core/object/Ref.h"
#include "minigames/aimed/kit/StuckTest.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Brisko::BasketballMod15 {

// The Mod15 ball: leaving the launch zone ("Respawn"), falling through hoops (each collider once),
// reaching a "Finish", and the stuck test once it is on the course.
class BallMod15 : public ::SingletonBehaviour<BallMod15> {
 public:
  engine::Ref<engine::Rigidbody> rb;
  // The hoop colliders this ball has scored through; room for a course's hoops is made at start,
  // so a basket allocates nothing.
  std::vector<const engine::Collider*> passedHoops;
  AimedShot::StuckTest stuck;

  bool HasPassed(const engine::Collider& hoop) const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace Brisko::BasketballMod15
