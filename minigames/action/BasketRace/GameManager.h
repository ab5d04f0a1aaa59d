/*
 * Holds the race's shared scene objects: it owns the two ball pools and refers to the camera, ball
 * container, templates and cloth through handles. The player's shooter finds it through the
 * singleton instance to take balls out and give them back.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/physics/Cloth.h"
#include "minigames/action/BasketRace/BallListener.h"
#include "shell/kit/SingletonBehaviour.h"
#include "template/util/SimplePool.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Basketball::BasketRace {

// The race's scene singleton: both ball pools, the net's colliders and the camera that follows the
// player from spot to spot.
class GameManager : public Basketball::Base::SingletonBehaviour<GameManager> {
 public:
  engine::Vector3 _defaultCameraPosition;
  engine::Vector3 _cameraTargetPosition;
  // SmoothDamp keeps its speed here from one frame to the next, so nothing else should reset it
  // during a move.
  engine::Vector3 _cameraVelocity;
  int _totalBall = 15;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Transform> _ballContainer;
  engine::PrefabRef _playerBallTemplate;
  engine::PrefabRef _botBallTemplate;
  engine::Ref<engine::Cloth> _cloth;
  std::unique_ptr<SimplePool<BallListener>> PlayerBallPool;
  std::unique_ptr<SimplePool<BallListener>> BotBallPool;

  engine::Camera* MainCamera() const { return _mainCamera.Get(); }

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  BallListener* MakeBall(const engine::PrefabRef& prefab, bool addToNet);
  std::vector<engine::ClothSphereColliderPair> netSpheres_;
  // Turns true at the end of Start; balls made after that are left out of netSpheres_.
  bool poolsBuilt_ = false;
};

}  // namespace Basketball::BasketRace
