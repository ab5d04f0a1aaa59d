#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "template/util/SimplePool.h"

namespace engine {
class Transform;
}

namespace PlayframeNamespace {

// A 3D coin flying in its parent's space on the fixed step; it adds one coin to the shown total
// when it lands and goes back to the pool. The template starts none: a game pops one and animates it.
class Coin3D : public engine::Component {
 public:
  static constexpr const char* TEMPLATE_NAME = "Coin3D";

  engine::Ref<engine::Transform> scaleTarget;
  engine::Vector3 startPos;
  engine::Vector3 destination;
  engine::AnimationCurve scaleCurve;
  float scaleMultiplier = 1;
  float t = 0;
  float timeMultiplier = 1;

  // Made on first use: no coins in advance; new ones come from the "Coin3D" template.
  static SimplePool<Coin3D>& Pool();
  // The pool when it was made, else null (the hub's level close reads it without making it).
  static SimplePool<Coin3D>* ExistingPool();

  void Animate(const engine::Vector3& start, const engine::Vector3& dest, const engine::AnimationCurve& curve,
               float scale, float speed);
  void Update() override;

 private:
  void Step();
};

// Fills the "Coin3D" object template: a flat gold cylinder under its scaleTarget child.
void BuildCoin3DTemplate(engine::GameObject& root);

}  // namespace PlayframeNamespace
