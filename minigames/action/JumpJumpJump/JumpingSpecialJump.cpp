/*
 * Makes the seat ride, the pogo stick and the shoes follow a racer. Enable copies the racer's
 * pivots and switches the component on, and LateUpdate then copies the pivots' placement to the
 * prop. The seat ride and pogo stop on Disable, while the shoes go on until the race is over.
 */
#include "minigames/action/JumpJumpJump/JumpingSpecialJump.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/action/JumpJumpJump/JumpingCharacter.h"
#include "minigames/action/JumpJumpJump/JumpingGameManager.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Brisko::JumpJump {

using namespace engine;

void JumpingAtliKarinca::Enable(JumpingCharacter* character) {
  // A null racer keeps the earlier reference point but still switches the prop on.
  if (character) referencePoint = character->atliKarincaPivot;
  SetEnabled(true);
}

void JumpingAtliKarinca::Disable() { SetEnabled(false); }

void JumpingAtliKarinca::LateUpdate() {
  Transform* reference = referencePoint.Get();
  if (!reference) return;
  const float a = reference->Position().y;
  if (Transform* s = seat.Get()) {
    Vector3 p = s->Position();
    p.y = a;
    s->SetPosition(p);
  }
  if (SkinnedMeshRenderer* spring = blendShape.Get()) {
    const float b = spring->GetTransform()->Position().y;
    // Unclamped: the spring's data keep it inside 0..100 over the whole bounce.
    spring->SetBlendShapeWeight(0, 100 - (a - b - blendShapeOffset) * blendShapeExtent);
  }
}

void JumpingPogo::Enable(JumpingCharacter* character) {
  if (character) referencePoint = character->pogoPivot;
  SetEnabled(true);
}

void JumpingPogo::Disable() {
  // Switched off first, since a running LateUpdate would overwrite the turn to upright.
  SetEnabled(false);
  if (Transform* p = pogo.Get()) Tweens::Rotate(p, Vector3(0, 0, 0), UPRIGHT_TIME);
}

void JumpingPogo::LateUpdate() {
  Transform* reference = referencePoint.Get();
  Transform* p = pogo.Get();
  if (reference && p) p->SetPositionAndRotation(reference->Position(), reference->Rotation());
}

void JumpingShoes::Enable(JumpingCharacter* character) {
  if (character) {
    leftReferencePoint = character->shoeLeftPivot;
    rightReferencePoint = character->shoeRightPivot;
  }
  SetEnabled(true);
}

// Left empty so the shoes keep following after the trampoline is done with them.
void JumpingShoes::Disable() {}

void JumpingShoes::LateUpdate() {
  if (Transform* l = leftShoe.Get(); l && leftReferencePoint) {
    l->SetPositionAndRotation(leftReferencePoint->Position(), leftReferencePoint->Rotation());
  }
  if (Transform* r = rightShoe.Get(); r && rightReferencePoint) {
    r->SetPositionAndRotation(rightReferencePoint->Position(), rightReferencePoint->Rotation());
  }
  // Checked after the follow step, so the shoes stay on the feet while shrinking, and the removal
  // starts only once.
  if (pendingDisable) return;
  JumpingGameManager* manager = JumpingGameManager::Instance().Get();
  if (!manager || !manager->IsGameOver()) return;
  pendingDisable = true;
  manager->StartRoutine(Remove(leftShoe, rightShoe));
}

Routine JumpingShoes::Remove(Ref<Transform> left, Ref<Transform> right) {
  co_await BetterWaitForSeconds::Wait(0.75f);
  if (Transform* l = left.Get()) Tweens::Scale(l, 0.0f, 0.5f);
  if (Transform* r = right.Get()) Tweens::Scale(r, 0.0f, 0.5f);
  // The first half second covers the shrink; the second is a margin before the objects are
  // switched off.
  co_await BetterWaitForSeconds::Wait(0.5f);
  co_await BetterWaitForSeconds::Wait(0.5f);
  if (Transform* l = left.Get()) l->GetGameObject()->SetActive(false);
  if (Transform* r = right.Get()) r->GetGameObject()->SetActive(false);
}

}  // namespace Brisko::JumpJump
