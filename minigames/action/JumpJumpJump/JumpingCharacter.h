/*
 * Keeps what one racer needs to throw balls and travel down its lane, and gives the race
 * controller the calls that drive it. The controller fills the lane during its own set-up, asks
 * for throws, and decides after each progress report whether the racer jumps on, keeps shooting or
 * goes to a finishing spot. Throwing, fetching a ball and jumping are routines, so they can spread
 * over several frames, with the public state telling callers which phase is current.
 */
#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/physics/Cloth.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Brisko::JumpJump {

class JumpingBall;
class JumpingTramboline;

// One racer: its ball pool and timed throw, its state, and the flipping jump to the next
// trampoline of its lane or to a finishing spot.
class JumpingCharacter : public engine::Component {
 public:
  enum class State : int { ReadyToShoot = 0, PendingNextBall = 1, PendingJumpToNextSector = 2, JumpingToNextSector = 3, GameOver = 4 };

  static constexpr int OVERRIDE_ROOM = 8;
  static constexpr float HANDS_FADE_IN = 10;
  static constexpr float HANDS_FADE_OUT = 6;
  static constexpr float HANDS_HOLD = 0.2f;

  engine::Ref<engine::Transform> ballParent;
  engine::Ref<engine::GameObject> crown;
  engine::Ref<engine::GameObject> hat;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> jumpingPivot;
  engine::Vector3 jumpingPivotOffset{0, 0.5f, 0};
  // The controller's SetUp replaces this list with the racer's lane, ordered by rising z. It stops
  // at the first segment without a trampoline for the lane, so an index here is also a segment
  // index.
  std::vector<engine::Ref<JumpingTramboline>> trambolines;
  engine::PrefabRef ballTemplate;
  engine::Ref<JumpingBall> activeBall;
  engine::Vector3 shootForce{0, 2, 5};
  float shootDelay = 1;
  int ballPoolCapacity = 3;
  std::vector<engine::Ref<JumpingBall>> ballsPool;
  std::vector<engine::ClothSphereColliderPair> ballColliders;
  int nextPoolIndex = 0;
  // This pivot and the three after it are copied into a prop's reference points when the prop is
  // enabled with this racer.
  engine::Ref<engine::Transform> atliKarincaPivot;
  engine::Ref<engine::Transform> pogoPivot;
  engine::Ref<engine::Transform> shoeLeftPivot;
  engine::Ref<engine::Transform> shoeRightPivot;
  State state = State::PendingNextBall;
  std::vector<engine::AnimatorOverrideController::Override> overrideAnimationClips;
  int originalJumpClipIndex = -1;
  int shootingState = 0;
  int flipState = 0;

  JumpingCharacter();

  int CurrentTramboline() const { return currentTramboline_; }
  int Score() const { return score_; }
  // With four trampolines this turns true at index 3. An empty lane at index 0 gives false, since
  // 0 is not 1.
  bool IsAtLastTramboline() const { return static_cast<int>(trambolines.size()) == currentTramboline_ + 1; }
  // The pending phase counts too, so the controller's catch-up push skips a racer whose jump is
  // due but not yet begun.
  bool IsJumping() const { return state == State::PendingJumpToNextSector || state == State::JumpingToNextSector; }
  // The racer's own override controller (none when its animator has a plain controller).
  const std::shared_ptr<engine::AnimatorOverrideController>& OverrideController() const { return override_; }

  bool Shoot();
  void JumpToNextTramboline();
  // The controller passes true for the first racer placed at the finish and false for the later
  // ones.
  void JumpToPoint(engine::Transform* point, std::optional<bool> gameOver = std::nullopt);
  void ContinueShooting();
  void ForceToNextSector();
  void EnableObstacles(const std::vector<int>& counts);
  void EnableBreakableWalls(const std::vector<bool>& flags);
  void OnBallScored(JumpingBall* ball);
  void OnTrambolineContact();
  void UpdateJumpAnimationClip();
  void FetchNextBall();

  void Awake() override;
  void Start() override;

 private:
  JumpingTramboline* Current() const;
  void SetNet(JumpingTramboline* tramboline, bool on);
  engine::Routine ThrowSequence();
  engine::Routine FetchSequence();
  engine::Routine JumpSequence(engine::Vector3 p, engine::Vector3 r, int closing);

  int currentTramboline_ = 0;
  int score_ = 0;
  std::shared_ptr<engine::AnimatorOverrideController> override_;
  bool reportedShortLane_ = false;
};

}  // namespace Brisko::JumpJump
