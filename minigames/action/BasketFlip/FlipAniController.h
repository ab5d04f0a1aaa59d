#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "minigames/action/BasketFlip/FlipTypes.h"
#include "minigames/action/kit/CharacterAniController.h"
#include "shell/kit/BoundCallback.h"

namespace engine {
class Collider;
class ConfigurableJoint;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Basketball::BasketFlip {

class Detector;

// The flipping character's animation and ragdoll: the jump, flip and dunk, and the switch between
// the animated (kinematic) rig and the limp one.
class FlipAniController : public Basketball::BasketRace::CharacterAniController {
 public:
  static constexpr const char* JUMP_TRIGGER = "Jump";
  static constexpr const char* FLIPPING_BOOL = "Flipping";
  static constexpr const char* SMAC_TRIGGER = "SmacIt";
  static constexpr const char* JUMP_EVENT = "JumpEvent";

  int32_t _jumpTriggerID = 0;
  int32_t _flippingID = 0;
  int32_t _smacID = 0;
  std::vector<engine::Collider*> _colliders;
  std::vector<engine::Rigidbody*> _rigidBodies;
  engine::Ref<engine::GameObject> _rightHandHold;
  engine::Ref<engine::ConfigurableJoint> _jointHips;
  engine::Ref<engine::ConfigurableJoint> _jointLeftArm;
  engine::Ref<engine::ConfigurableJoint> _jointRightArm;
  Base::BoundCallback<> JumpEventHandler;
  Base::BoundCallback<Detector*, engine::Collider*> OnTriggerEvent;

  FlipAniController();

  // Replaces the base's: the animator, the three hashes, every collider and body of the model,
  // then the animated rig.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  FlipCharacterState State() const { return static_cast<FlipCharacterState>(CharacterCurrentState()); }
  void JumpAction();
  // Clip event at take-off.
  void JumpEvent();
  void FlipAction(bool value);
  void SetRagdollActive(bool active, engine::Rigidbody* body);
  void RagdollArm(Arm arm, int value);
  void Smac(engine::Rigidbody* playerRigid);
  void TriggerEvent(Detector* detector, engine::Collider* other);

 private:
  void SetState(FlipCharacterState state) { SetCharacterCurrentState(static_cast<int>(state)); }
};

}  // namespace Basketball::BasketFlip
