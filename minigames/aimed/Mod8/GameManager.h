#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/aimed/Mod8/ShooterParts.h"
#include "minigames/aimed/Mod8/Types.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Camera;
class Cloth;
class GameObject;
class RichText;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::Mod8 {

// The timed round: taps throw at the fixed aim point while the two rows slide under it; when the
// remote time runs out the bonus reward panel opens with the round's score.
class GameManager : public ::SingletonBehaviour<GameManager> {
 public:
  static constexpr const char* TUTORIAL_KEY = "SwipeUpTut";
  static constexpr const char* REMOTE_TIME_KEY = "Mod8V1Time";
  static constexpr int32_t DEFAULT_TIME = 15;
  static constexpr float NEXT_BALL_DELAY = 1.0f;
  static constexpr float REWARD_DELAY = 1.5f;
  static constexpr float TOP_ROW_TRAVEL = 16.55f;
  static constexpr float BOTTOM_ROW_TRAVEL = -16.0f;
  static constexpr int TWEEN_CAPACITY = 96;

  engine::Ref<engine::Transform> topRow;
  engine::Ref<engine::Transform> bottomRow;
  engine::Ref<engine::GameObject> fakeBall;
  engine::Ref<engine::Transform> _launchPosition;
  engine::Ref<engine::GameObject> tutorial;
  engine::Ref<CharacterAniController> _aniController;
  int32_t score = 0;
  float hoopMovementSpeed = 9;
  engine::Ref<ThrowScriptTest> currentBall;
  engine::Ref<ThrowScriptTest> prevBall;
  engine::AnimationCurve tweenAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool ballInHand = true;
  float _height = 2.6f;
  engine::Ref<BallLauncher> _launcher;
  engine::Ref<engine::Transform> target;
  float Gravity = -15;
  std::vector<engine::Ref<engine::Cloth>> _cloth;
  std::vector<engine::Ref<engine::GameObject>> balls;
  engine::Ref<engine::GameObject> _player;
  bool isGameOver = false;
  engine::Ref<engine::RichText> scoreText;
  static constexpr float shadowDistance = 41;
  float prevShadowDistance = 0;
  engine::Ref<engine::Rigidbody> currentBallRB;
  int32_t _currentLevel = 0;
  bool firstTouch = false;
  bool hoopAnimPlaying = false;
  engine::Ref<engine::Camera> _camera;
  float timeToFinish = 0;
  bool gameStarted = false;

  // "Mod8V1Time" read strictly as a whole number; an unreadable value gives 15, with a warning.
  static int32_t mod8RemoteTime();
  // The tutorial counts as seen only when its key holds 1.
  static bool TutorialSeen();

  void OnPointDown(engine::PointerEventData& data);
  void OnPointUp(engine::PointerEventData& data);
  void Shoot();
  void CharacterStateChanged(CharacterState state);
  void FinishGame();
  // Adds a basket's points to the score and flies as many coins from the ball's screen point.
  void AddBasket(int32_t points, const engine::Vector3& ballPosition);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine NextBall();
  engine::Routine RewardAfterEnd();
  void TakeBall();
  void StartRows();
  bool settingsSaved_ = false;
};

}  // namespace Basketball::Mod8
