/*
 * Places the shooter and links the take animation to the shot cycle: the animation's take event
 * reaches OnTake, which shows the hand ball and has the controller prepare the real one. Awake
 * must find the animation controller before OnEnable subscribes to it.
 */
#include "minigames/aimed/ThreePointContest/Player.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "minigames/aimed/ThreePointContest/Ball.h"
#include "minigames/aimed/ThreePointContest/CharacterAnimationController.h"
#include "minigames/aimed/ThreePointContest/ThreePointContestController.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void Player::Awake() {
  SingletonBehaviour::Awake();
  _customAnimationController = GetComponent<CharacterAnimationController>();
}

void Player::OnEnable() {
  if (CharacterAnimationController* animation = _customAnimationController.Get()) {
    Ref<Player> self(this);
    // The handler holds a Ref instead of a bare pointer, so an event that comes after the player
    // is gone does nothing.
    animation->OnTakeEventHandler.Add([self] {
      if (Player* player = self.Get()) player->OnTake();
    });
  }
}

void Player::OnDisable() {
  // Emptying the list keeps a disable and enable cycle from calling OnTake twice per take.
  if (CharacterAnimationController* animation = _customAnimationController.Get()) animation->OnTakeEventHandler.Clear();
}

Vector3 Player::LaunchPosition() const {
  const Transform* launch = launchPosition.Get();
  // Without a launch point the player's own position serves.
  return launch ? launch->Position() : GetTransform()->Position();
}

void Player::SetFakeBallActive(bool visible) {
  if (Ball* ball = fakeBall.Get()) ball->SetBallVisible(visible);
}

void Player::SetFakeBallMaterial(const std::shared_ptr<Material>& material) {
  if (Ball* ball = fakeBall.Get()) ball->SetBallMaterial(material);
}

void Player::SetPlayerTransform(const Transform* transform) {
  if (!transform) return;
  GetTransform()->SetPosition(transform->Position());
  GetTransform()->SetRotation(transform->Rotation());
}

void Player::OnTake() {
  SetFakeBallActive(true);
  if (auto controller = ThreePointContestController::Instance()) controller->SetBallAndStand();
}

}  // namespace Basketball::ThreePointContest
