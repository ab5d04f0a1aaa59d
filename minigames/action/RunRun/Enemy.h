#pragma once
#include <string>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Animator;
}

namespace Basketball::RunRun {

class RagdollCharacter;

// A defender: poses, wakes when the ball comes within range along z, chases, then tackles or falls.
class Enemy : public engine::Component {
 public:
  static constexpr float WAKE_POLL = 1.0f;

  bool CanMove = false;
  engine::Ref<engine::Animator> EnemyAnimationController;
  std::vector<std::string> defenses{"Defense1", "Defense2"};
  std::vector<std::string> tackles{"Tackle1", "Tackle2", "Tackle3"};
  engine::Ref<RagdollCharacter> ragdoll;

  // Whether a ball at that z wakes a defender at this z.
  static bool InAttackRange(float enemyZ, float ballZ, float range);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void PickDefence();
  engine::Routine WakePoll();
};

}  // namespace Basketball::RunRun
