/*
 * Start fills one pool of balls for the bots and one for the player, then hands the sphere
 * colliders of those first balls to the net's cloth. LateUpdate reads the player's spot and
 * position and eases the camera toward them. Awake has to record the camera's resting local
 * position first, because that target is built on it.
 */
#include "minigames/action/BasketRace/GameManager.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "minigames/action/BasketRace/PlayerController.h"

namespace Basketball::BasketRace {

using namespace engine;

void GameManager::Awake() {
  SingletonBehaviour<GameManager>::Awake();
  if (Camera* camera = _mainCamera.Get()) _defaultCameraPosition = camera->GetTransform()->LocalPosition();
}

BallListener* GameManager::MakeBall(const PrefabRef& prefab, bool addToNet) {
  if (!prefab) {
    Log::Error("BasketRace: GameManager has no ball template");
    return nullptr;
  }
  GameObject* object = Instantiate(prefab, Vector3::Zero(), Quaternion::Identity(), _ballContainer.Get());
  auto* ball = object ? object->GetComponent<BallListener>() : nullptr;
  if (!ball) {
    Log::Error("BasketRace: a ball template without a BallListener");
    return nullptr;
  }
  // One play makes the trail's particle room now, not at the ball's first shot.
  ball->ParticuleEnable(true);
  ball->ParticuleEnable(false);
  object->SetActive(false);
  // The second half of the pair stays empty, so the ball enters the cloth's list as a single
  // sphere.
  if (addToNet) netSpheres_.push_back({Ref<SphereCollider>(object->GetComponent<SphereCollider>()), Ref<SphereCollider>()});
  return ball;
}

void GameManager::Start() {
  // Only the balls made here reach the net; one made later, when a pool runs empty, does not.
  const auto push = [](BallListener* const& ball) {
    // A ball going back loses its listeners and trail but its object stays active, so it remains
    // where it landed until it is handed out again.
    ball->SetEventListener(false, 0);
    ball->SetEventListener(false, 1);
    ball->ParticuleEnable(false);
  };
  const auto pop = [](BallListener* const& ball) {
    ball->GetGameObject()->SetActive(true);
    ball->SetEventListener(true, 0);
    ball->SetEventListener(true, 1);
    ball->ParticuleEnable(false);
  };
  netSpheres_.reserve(static_cast<size_t>(2 * _totalBall));
  BotBallPool = std::make_unique<SimplePool<BallListener>>(
      _totalBall, [this] { return MakeBall(_botBallTemplate, !poolsBuilt_); }, push, pop);
  PlayerBallPool = std::make_unique<SimplePool<BallListener>>(
      _totalBall, [this] { return MakeBall(_playerBallTemplate, !poolsBuilt_); }, push, pop);
  // Both factories read this flag at each call. Set before the second pool is built, it would keep
  // the player's balls out of the net.
  poolsBuilt_ = true;
  if (Cloth* cloth = _cloth.Get()) cloth->SetSphereColliders(netSpheres_);
}

void GameManager::LateUpdate() {
  Camera* camera = _mainCamera.Get();
  PlayerController* player = PlayerController::Instance().Get();
  if (!camera || !player || !player->CurrentState()) return;
  Transform* t = camera->GetTransform();
  _cameraTargetPosition = _defaultCameraPosition + player->CameraOffset() + player->PlayerPosition();
  t->SetLocalPosition(Vector3::SmoothDamp(t->LocalPosition(), _cameraTargetPosition, _cameraVelocity, 0.5f, Time::DeltaTime()));
  // At 60 degrees with a target of 35, a frame of 0.02 s moves the view by 0.5, to 59.5.
  camera->SetFieldOfView(Mathf::Lerp(camera->FieldOfView(), player->CameraFieldView(), Time::DeltaTime()));
}

}  // namespace Basketball::BasketRace
