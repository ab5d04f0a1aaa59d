#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "minigames/aimed/kit/ApexBallLauncher.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A desktop harness for the lob: the Space key launches a copy of the ball from a random launch
// point to a random target point. Nothing scores, pools or ends.
namespace Basketball::CatchTheBallv2 {

// The lob without a kinematic step: the harness's copies are free bodies from the start.
using BallLauncher = Brisko::AimedShot::ApexBallLauncher;

class LaunchManager : public engine::Component {
 public:
  int32_t _launchCount = 0;
  int32_t _targetCount = 0;
  engine::Ref<BallLauncher> _ballLauncher;
  engine::PrefabRef _ball;
  std::vector<engine::Ref<engine::Transform>> _launchPositions;
  std::vector<engine::Ref<engine::Transform>> _targetPositions;
  float _height = 1.2f;
  float _gravity = -18;

  // The last launch, for the harness's readers.
  engine::GameObject* LastBall() const { return lastBall_.Get(); }
  engine::Vector3 LastTarget() const { return lastTarget_; }

  void Awake() override;
  void Update() override;
  void Launch();

 private:
  engine::Ref<engine::GameObject> lastBall_;
  engine::Vector3 lastTarget_{};
};

}  // namespace Basketball::CatchTheBallv2
