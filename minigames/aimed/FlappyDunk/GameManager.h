#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/aimed/kit/SceneOverrides.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Camera;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::FlappyDunk {

// The ball and the taps: each tap kicks the ball up and forward; the level's end, the score and the
// "scored lately" window live here. Gravity is the scene's from creation until the disable.
class GameManager : public SingletonBehaviour<GameManager> {
 public:
  engine::Ref<engine::Rigidbody> _ball;
  engine::Ref<engine::Transform> _ballTransform;
  float upForce = 0;
  float topBound = 0;
  float ballXMovement = 100;
  float disspearDuration = 0;
  engine::Ref<engine::ParticleSystem> trailBall;
  engine::Vector3 newGravity;
  bool isGameOver = false;
  bool hasGameStarted = false;
  bool hasScored = false;
  int32_t score = 0;
  engine::Ref<engine::Camera> _camera;
  engine::Vector3 oldGravity;

  int32_t Score() const { return score; }
  void SetScore(int32_t value) { score = value; }
  bool GameOver() const { return isGameOver; }
  void SetGameOver(bool value) { isGameOver = value; }
  bool HasScored() const { return hasScored; }
  void SetHasScored(bool value) { hasScored = value; }
  bool HasGameStarted() const { return hasGameStarted; }
  float BallXMovement() const { return ballXMovement; }
  void SetBallXMovement(float value) { ballXMovement = value; }
  float DisappearDuration() const { return disspearDuration; }
  engine::Transform* Ball() const { return _ballTransform.Get(); }
  engine::Camera* MainCamera() const { return _camera.Get(); }

  void OnPointDown(engine::PointerEventData& eventData);
  void OnPointUp(engine::PointerEventData& eventData);
  // The kick: only below topBound.
  void BallMovement();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::optional<Brisko::AimedShot::SceneOverrides> overrides_;
};

}  // namespace Basketball::FlappyDunk
