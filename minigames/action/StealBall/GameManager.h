#pragma once
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/action/kit/SavedSettings.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Basketball::StealBall {

class PlayerDribble;

// The steal: the needle swings while the opponent dribbles; one tap sends the hand in. Near upright
// the hand knocks the ball away (won); otherwise it grabs at a falling point instead (lost).
class GameManager : public ::SingletonBehaviour<GameManager> {
 public:
  static constexpr float WINDOW_LIMIT = 25;  // degrees from upright that win the steal
  static constexpr const char* LEFT_HAND = "leftHand";
  static constexpr const char* RIGHT_HAND = "rightHand";
  static constexpr const char* BALL_STEAL = "ballSteal";
  static constexpr float MISS_X = -0.217f;
  static constexpr float MISS_Z = 0.308f;
  static constexpr float MISS_Y_LOW = -0.483f;
  static constexpr float MISS_Y_HIGH = 0;

  int randomNo = 1;
  engine::Ref<engine::Rigidbody> _ballRB;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::Transform> leftHandTarget;
  engine::Ref<engine::Transform> rightHandTarget;
  engine::Ref<engine::Transform> randomTarget;
  engine::Ref<engine::Animator> _playerAnim;
  engine::Ref<engine::Animator> _handAnim;
  engine::Ref<engine::Rigidbody> _randomTargetRB;
  bool leftHand = false;
  bool rightHand = false;
  bool CanPlay = false;
  bool isSuccessSteal = false;
  float forceAmount = 90;
  float shadowDistance = 10;
  float prevShadowDistance = 0;
  engine::Ref<PlayerDribble> _playerDribble;
  bool isLevelCompleted = false;
  bool hasStolenBall = false;
  bool failStealBall = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnPointDown(engine::PointerEventData& data);
  // The bar's "CanPlay": the tap window opens (once; a tap closes it for good).
  void OpenWindow();
  void StolenBall(bool success);
  void SelectWhichHand();
  // Clip events of the reach.
  void StolenBall();
  void FailStealBall();
  void LevelCompleted();
  // True once a tap has been taken.
  bool Tapped() const { return tapped_; }

 private:
  engine::Routine Steal(bool success);
  engine::Routine AfterSteal();
  engine::Routine Completed();
  engine::Routine Failed();
  void Push(engine::Rigidbody* body, float direction);
  void ReportMissingReferences() const;

  bool tapped_ = false;
  bool failStarted_ = false;
  Brisko::Action::SavedSettings settings_;
};

}  // namespace Basketball::StealBall
