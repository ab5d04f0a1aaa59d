#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/event/Event.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/aimed/Mod8Swipe/Hoop.h"
#include "minigames/aimed/Mod8Swipe/ShooterParts.h"
#include "minigames/aimed/Mod8Swipe/Types.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Camera;
class Cloth;
class GameObject;
class Image;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::Mod8Swipe {

// The level: an upward swipe picks a hoop by its direction and a row by its length; the shooter
// throws at it with a little scatter; a basket turns the hoop away and clears its icon. Every hoop
// turned completes the level.
class GameManager : public ::SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* TUTORIAL_KEY = "SwipeUpTutV2";
  static constexpr float MIN_SWIPE = 50;
  static constexpr float MIN_RISE = 100;
  static constexpr float TOP_ROW_RATIO = 0.4f;
  static constexpr float AIM_LIFT = 0.26f;
  static constexpr float SPIN = 15;
  static constexpr float TURN_SECONDS = 0.5f;
  static constexpr float SHOOTER_YAW = 24;
  static constexpr float NEXT_BALL_START = 0.3f;
  static constexpr float NEXT_BALL_DELAY = 0.5f;
  static constexpr float COMPLETED_DELAY = 1.5f;
  static constexpr int TWEEN_CAPACITY = 64;

  engine::Event<> GameOver;
  engine::Ref<engine::Transform> ballTransform;
  engine::Ref<ThrowScriptTest> currentBall;
  engine::Ref<ThrowScriptTest> prevBall;
  engine::Ref<engine::GameObject> _ballParent;
  std::vector<engine::Ref<engine::Cloth>> _cloth;
  std::vector<engine::Ref<engine::GameObject>> balls;
  std::vector<engine::Ref<engine::GameObject>> hoops;
  std::vector<engine::Ref<engine::Image>> darkImageUI;
  std::vector<engine::Ref<engine::Image>> greenImageUI;
  std::vector<engine::Ref<engine::Image>> darkImageUILevelOne;
  std::vector<bool> turnedHoops;
  engine::Ref<engine::Transform> _player;
  engine::Ref<engine::GameObject> levelOneUiIcon;
  engine::Ref<BallLauncher> _ballLauncher;
  engine::Ref<engine::GameObject> fakeBall;
  engine::Ref<engine::Transform> _launcherPosition;
  engine::Ref<engine::GameObject> tutorial;
  engine::Ref<CharacterAniController> _aniController;
  engine::Vector2 prevPoint{};
  engine::Vector3 rotateDir{};
  engine::Ref<engine::Rigidbody> ballRB;
  engine::Ref<engine::Rigidbody> currentBallRB;
  std::vector<engine::Ref<Hoop>> _tempHoops;
  std::vector<engine::Ref<Hoop>> _topRowhoops;
  std::vector<engine::Ref<Hoop>> _bottomRowHoops;
  std::vector<engine::Ref<engine::Transform>> levelHoops;
  engine::Ref<engine::Transform> hoopParent;
  float Gravity = -20;
  float Height = 2;
  float ratio = 0;
  static constexpr float shadowDistance = 12;
  float prevShadowDistance = 0;
  bool ballInHand = true;
  bool isGameOver = false;
  engine::Vector3 targetPos{};
  bool _isPointDown = false;
  int32_t currentLevel = 0;
  engine::Ref<engine::Camera> _camera;

  // The tutorial counts as seen only when its key holds 1.
  static bool TutorialSeen();
  // The shooter's yaw for a landing x: whole metres, halves to even, clamped to one step each way.
  static float ShooterYaw(float targetX);

  void OnPointerDown(engine::PointerEventData& data);
  void OnPointerUp(engine::PointerEventData& data);
  void Shoot();
  void CharacterStateChanged(CharacterState state);
  void FinishGame();
  // A basket's coins, flown from the ball's screen point.
  void PayBasket(const engine::Vector3& ballPosition);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void LevelSetUp();
  void TakeBall();
  void TurnShooter();
  engine::Routine NextBall();
  engine::Routine CompletedAfterEnd();
  bool settingsSaved_ = false;
};

}  // namespace Basketball::Mod8Swipe
