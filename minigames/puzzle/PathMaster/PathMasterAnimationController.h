#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/object/Ref.h"
#include "minigames/action/kit/CharacterAniController.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Basketball::PathMaster {

// The runner's animation and its ragdoll switch. It replaces only the creation hook, without the
// base's, so the base's two trigger hashes stay 0.
class PathMasterAnimationController : public Basketball::BasketRace::CharacterAniController {
 public:
  static constexpr const char* DUNK_ONE = "Dunk1";
  static constexpr const char* DUNK_TWO = "Dunk2";
  static constexpr const char* DUNK_THREE = "Dunk3";
  static constexpr const char* STAND_WITH_BALL = "StandWithBall";
  static constexpr const char* RUN_BOOL = "run";
  static constexpr const char* RESET_BOOL = "reset";
  static constexpr const char* SPEED_MULTIPLIER = "SpeedMultiplier";
  static constexpr const char* IDLE_STATE = "Idle";
  static constexpr const char* DUNK_EVENTS = "DunkEvents";
  static constexpr const char* RELEASE_BALL = "ReleaseBall";

  PathMasterAnimationController();

  int32_t _dunkOneID = 0;
  int32_t _dunkTwoID = 0;
  int32_t _dunkThreeID = 0;
  int32_t _standWithBallID = 0;
  // Every body of the runner's hierarchy, its own first.
  std::vector<engine::Ref<engine::Rigidbody>> _rigidBodies;
  // The hand balls: carried, over the right hand, over the left hand.
  std::vector<engine::Ref<engine::GameObject>> _balls;

  void Awake() override;

  void HideBalls();
  // On: the animator stops and every body is simulated; off: the animator plays and every body
  // follows its transform. Either way the bodies lose their constraints.
  void SetRagdollActive(bool active);
  void SetBoolAndPlay(std::string_view name, bool value);
  // "Dunk1" … "Dunk3" for 1 … 3; any other index does nothing.
  void PlayDunkAnimation(int index);
  // Clip event: hides the hand balls, then 0 shows the second, 2 the third, 3 the first.
  void DunkEvents(int value);
  // Clip event: the runner's target lets its ball fall.
  void ReleaseBall();
  // Clears the four triggers, sets "reset" and plays "Idle".
  void Reset();
  void StandWithBall();
  void SetRunAnimSpeedMultiplier(float factor);

  engine::Animator* AnimatorOf() const { return _animator.Get(); }

 private:
  void ShowBall(size_t index);
};

}  // namespace Basketball::PathMaster
