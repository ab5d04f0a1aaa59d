#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace Brisko::JumpJump {

class JumpingCharacter;

// A prop that follows a racer on one trampoline. "Runs" is the component enabled: it follows in
// its late update, after the animation step.
class JumpingSpecialJump : public engine::Component {
 public:
  virtual void Enable(JumpingCharacter* character) = 0;
  virtual void Disable() = 0;
};

// The seat ride: the seat at the racer's hips, the spring's blend shape keeping it reaching them.
class JumpingAtliKarinca : public JumpingSpecialJump {
 public:
  engine::Ref<engine::Transform> seat;
  engine::Ref<engine::SkinnedMeshRenderer> blendShape;
  float blendShapeExtent = 0;
  float blendShapeOffset = 0;
  engine::Ref<engine::Transform> referencePoint;

  void Enable(JumpingCharacter* character) override;
  void Disable() override;
  void LateUpdate() override;
};

// The pogo stick under the racer's feet.
class JumpingPogo : public JumpingSpecialJump {
 public:
  static constexpr float UPRIGHT_TIME = 0.25f;

  engine::Ref<engine::Transform> pogo;
  engine::Ref<engine::Transform> referencePoint;

  void Enable(JumpingCharacter* character) override;
  void Disable() override;
  void LateUpdate() override;
};

// The shoes: they stay on the racer, and go once the race is decided.
class JumpingShoes : public JumpingSpecialJump {
 public:
  engine::Ref<engine::Transform> leftShoe;
  engine::Ref<engine::Transform> rightShoe;
  engine::Ref<engine::Transform> leftReferencePoint;
  engine::Ref<engine::Transform> rightReferencePoint;
  bool pendingDisable = false;

  void Enable(JumpingCharacter* character) override;
  void Disable() override;
  void LateUpdate() override;

 private:
  // Owned by the race controller, so it runs on whatever happens to this component.
  static engine::Routine Remove(engine::Ref<engine::Transform> left, engine::Ref<engine::Transform> right);
};

}  // namespace Brisko::JumpJump
