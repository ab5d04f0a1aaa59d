#pragma once
#include <vector>

#include "engine/core/object/Ref.h"
#include "template/core/SingletonBehaviour.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Brisko {

// The dunking character: its clip events show and hide the balls it carries, and pick and end the
// dunk by the controller's result. It stands on the template's singleton base but never registers,
// so it is never Instance.
class Player : public ::SingletonBehaviour<Player> {
 public:
  static constexpr const char* DUNK_INDEX = "dunkAnimationIndex";
  static constexpr const char* SUCCESS = "success";
  static constexpr const char* FAIL = "fail";

  engine::Ref<engine::GameObject> firstBall;
  std::vector<engine::Ref<engine::GameObject>> fakeBalls;  // 0: at the chest, 1: held up
  engine::Ref<engine::GameObject> successFinalBall;
  engine::Ref<engine::GameObject> failFinalBall;
  engine::Ref<engine::Animator> _animator;

  // Does not call the base: the character never takes the singleton's place.
  void Awake() override;
  void OnDestroy() override {}

  void HideFakeBalls();
  void ShowFakeBall();
  void HideFakeBall();
  void ShowSuccessFinalBall();
  void ShowFailFinalBall();
  void PlayLastAnimations();
  void PlayDunkAnimations();
  void DunkEvents(int value);

 private:
  void ShowFake(int index);
  static bool Succeeded();
};

}  // namespace Brisko
