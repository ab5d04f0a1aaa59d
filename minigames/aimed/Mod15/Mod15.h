#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/physics/PhysicMaterial.h"
#include "minigames/aimed/kit/FollowCamera.h"
#include "minigames/aimed/kit/SceneOverrides.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Brisko::BasketballMod15 {

// The ramp bonus level: a drag charges the power bar (and places or aims the ball), the release
// launches it down a course of moving hoops and obstacles. Every basket adds fans; the level ends
// at a "Finish" or when the ball comes to rest, on the bonus reward panel with at least one basket
// and on the failed panel otherwise.
class Mod15 : public ::SingletonBehaviour<Mod15> {
 public:
  static constexpr const char* SCORE_MULTIPLIER_KEY = "mod15_score_multiplier";
  static constexpr const char* REWARD_MULTIPLIER_KEY = "mod15_reward_multiplier";
  static constexpr int32_t DEFAULT_SCORE_MULTIPLIER = 5;
  static constexpr int32_t DEFAULT_REWARD_MULTIPLIER = 15;

  std::vector<engine::Ref<engine::GameObject>> levels;
  engine::Ref<engine::Transform> ramp;
  engine::Ref<engine::Rigidbody> ball;
  engine::Ref<engine::Transform> ballLaunchDirection;
  engine::Vector2 ballXRange;
  float ballInitialXPos = 0;
  bool xDeterminesLaunchAngle = false;
  engine::Vector2 calculationsReferenceResolution{1125, 2436};
  float gravity = 9.81f;
  engine::Vector3 ballConstantForce;
  float ballMinimumSpeedForConstantForce = -0.5f;
  float minSwipeAmount = 0.05f;
  float maxSwipeAmount = 0.2f;
  float forceAmount = 10;
  float horizontalForceMultiplier = 0.25f;
  // _camera, cameraTR, cameraOffset and the follow lerps, with their defaults.
  AimedShot::FollowCamera follow;
  float initialFixedTimestep = 0.01f;
  float initialShadowDistance = 35;
  float shadowDistance = 50;
  // The saved engine values (prevGravity, prevFixedTimestep, prevShadowDistance).
  std::optional<AimedShot::SceneOverrides> overrides;
  engine::Ref<engine::Image> powerBar;
  engine::Ref<engine::RectTransform> powerBarParent;
  float powerBarYOffset = 0;
  engine::Ref<engine::GameObject> tutorial;
  // The ball collider's own material instance.
  engine::PhysicMaterialRef ballPhysxMaterial;
  float ballBounciness = 0;
  bool ballLaunched = false;
  bool ballLeftLaunchZone = false;
  int32_t score = 0;
  int32_t scoreMultiplier = DEFAULT_SCORE_MULTIPLIER;
  bool gameOver = false;
  bool pointerDown = false;
  engine::Vector2 pointerPressPos;

  // True while the preferences hold no "Mod15Tutorial" (the registry reads the same flag).
  static bool ShouldShowTutorial();

  void Scored();
  // Ends the level once: a win when not forced and at least one basket was scored.
  void GameOver(bool forceFail);

  // score × multiplier in 64 bits, clamped to the 32-bit range.
  static int32_t RewardAmount(int32_t score, int32_t multiplier);
  // A remote multiplier: the default in place of a negative value (logged).
  static int32_t RemoteMultiplier(const char* key, int32_t defaultValue);

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine StartSequence();
  engine::Routine LaunchSequence();
  // The drag since the press in reference units, with d.y made positive.
  engine::Vector2 MeasureDrag() const;
  void Press();
  void Release();
  void Hold();
  void Launch(const engine::Vector3& velocity);
};

}  // namespace Brisko::BasketballMod15
