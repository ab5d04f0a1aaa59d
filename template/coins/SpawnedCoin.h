#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Image;
}

namespace PlayframeNamespace {

// One flying interface coin: it speeds from its start to the HUD counter over 1/speed seconds of
// real time and adds its share to the shown total when it lands.
class SpawnedCoin : public engine::Component {
 public:
  engine::Ref<engine::Image> coinIcon;
  engine::Vector3 startPos;
  engine::Vector3 destination;
  engine::AnimationCurve scaleCurve;
  float scaleMultiplier = 1;
  float t = 0;
  float timeMultiplier = 1;
  int32_t rewardAmount = 0;
  std::function<void(SpawnedCoin*)> OnAnimationCompleted;

  // start and destination in world space.
  void Animate(const engine::Vector3& start, const engine::Vector3& dest, const engine::AnimationCurve& curve,
               float scale, float speed, int32_t share);
  void Update() override;

 private:
  void Step(float deltaTime);
};

}  // namespace PlayframeNamespace
