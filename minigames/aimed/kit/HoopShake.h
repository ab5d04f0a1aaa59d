#pragma once
#include "engine/core/event/Event.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/physics/Collision.h"
#include "minigames/aimed/kit/TriggerListen.h"

namespace Brisko::AimedShot {

// A hoop that wobbles when a thrown ball hits its rim: one punch rotation about its forward axis at a
// time, after which the recorded rotation is put back.
class HoopShake : public engine::Component {
 public:
  static constexpr int VIBRATO = 10;
  static constexpr float ELASTICITY = 1.0f;

  float punch = 5.0f;
  float duration = 2.0f;
  bool _onAnimation = false;
  engine::Ref<TriggerListen> _surfaceTriggers;
  engine::Quaternion initRot = engine::Quaternion::Identity();

  void OnEnable() override;
  void OnDisable() override;
  void OnSurfaceCollision(const engine::Collision& collision);

 private:
  engine::ListenerId listener_;
};

}  // namespace Brisko::AimedShot
