#pragma once
#include <memory>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace Basketball::ThreePointContest {

class Ball;
class CharacterAnimationController;

// The shooter: where it stands, its hand ball and the point the real ball leaves from.
class Player : public ::SingletonBehaviour<Player> {
 public:
  engine::Ref<Ball> fakeBall;
  engine::Ref<engine::Transform> launchPosition;
  engine::Ref<CharacterAnimationController> _customAnimationController;
  bool launchIt = false;
  bool tookIt = false;  // not read

  engine::Vector3 LaunchPosition() const;
  void SetFakeBallActive(bool visible);
  void SetFakeBallMaterial(const std::shared_ptr<engine::Material>& material);
  void SetPlayerTransform(const engine::Transform* transform);
  // The take's key frame: the hand ball shows and the taken ball is made ready.
  void OnTake();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Basketball::ThreePointContest
