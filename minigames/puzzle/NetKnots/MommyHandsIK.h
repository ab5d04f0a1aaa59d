#pragma once
#include <memory>

#include "engine/anim/AnimatorHandlers.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "minigames/puzzle/NetKnots/GameManager.h"

namespace engine {
class Animator;
class Material;
class Renderer;
class RopePath;
}  // namespace engine

namespace Brisko::NetKnotsGame {

// The pair of hands that grab the held rope near its plug end and fade out when it is let go.
class MommyHandsIK : public SingletonBehaviour<MommyHandsIK>, public engine::AnimatorIKHandler {
 public:
  static constexpr float FADE_SPEED = 8;

  engine::Animator* animator = nullptr;
  engine::Renderer* _renderer = nullptr;
  engine::Ref<engine::RopePath> leftHandTarget, rightHandTarget;
  engine::Ref<engine::RopePath> lastLeftHandTarget, lastRightHandTarget;
  float normalizedPos = 0.9f;
  float currNormalizedPos = 0.9f;
  engine::Vector3 leftHandOffset, rightHandOffset;
  std::shared_ptr<engine::Material> handsMaterial;
  engine::Color handsColor{1, 1, 1, 0};
  uint32_t baseColorID = 0;
  int lastScore = -1;

  // With a path: the chosen hand takes it. With none: both hands let go (their last ropes kept).
  void SetTarget(engine::RopePath* path, bool isRightHand);

  void Awake() override;
  void LateUpdate() override;
  void OnAnimatorIK(engine::Animator& animator, int layerIndex) override;
};

}  // namespace Brisko::NetKnotsGame
