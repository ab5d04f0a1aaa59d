/*
 * Poses two hands on a rope through the animator's IK pass and fades them by alpha. SetTarget
 * records which rope a hand holds, LateUpdate moves the alpha and derives the grip from
 * GameManager's score, and OnAnimatorIK places the hands from both. The last targets outlive the
 * current ones so that a fading hand still has a rope to follow.
 */
#include "minigames/puzzle/NetKnots/MommyHandsIK.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/rope/RopePath.h"

namespace Brisko::NetKnotsGame {

using namespace engine;

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
const Vector3 kParked(0, 0, -1000);
}  // namespace

void MommyHandsIK::Awake() {
  SingletonBehaviour::Awake();
  if (Instance().Get() != this) return;
  animator = GetGameObject()->GetComponent<Animator>();
  baseColorID = Material::PropertyToID("_Color");
  if (_renderer) {
    handsMaterial = _renderer->GetMaterial();
    if (handsMaterial) handsMaterial->SetColor(baseColorID, handsColor);
  }
}

void MommyHandsIK::SetTarget(RopePath* path, bool isRightHand) {
  if (path) {
    if (isRightHand) {
      rightHandTarget = lastRightHandTarget = Ref<RopePath>(path);
    } else {
      leftHandTarget = lastLeftHandTarget = Ref<RopePath>(path);
    }
    // Taken over only when a rope is grabbed, so a score change during the hold doesn't slide the
    // hands along it.
    currNormalizedPos = normalizedPos;
  } else {
    leftHandTarget.Reset();
    rightHandTarget.Reset();
  }
}

void MommyHandsIK::LateUpdate() {
  if (auto manager = GameManager::Instance()) {
    if (manager->GameState() != GameManager::State::ShufflingCables && manager->Score() != lastScore) {
      // A score of 5 gives t = 0.5, so z is -0.15 and the grip 0.95; from 10 up the values stay at
      // -0.1 and 1. lastScore starts at -1, so a first score of 0 is applied too.
      const float t = 0.1f * static_cast<float>(manager->Score());
      leftHandOffset.z = rightHandOffset.z = Lerp(-0.2f, -0.1f, t);
      normalizedPos = Lerp(0.9f, 1, t);
      lastScore = manager->Score();
    }
  }
  const float goal = (leftHandTarget || rightHandTarget) ? 1.0f : 0.0f;
  const float reach = FADE_SPEED * Time::DeltaTime();
  // At a speed of 8 a full fade takes an eighth of a second.
  handsColor.a += std::clamp(goal - handsColor.a, -reach, reach);
  if (handsMaterial) handsMaterial->SetColor(baseColorID, handsColor);
}

void MommyHandsIK::OnAnimatorIK(Animator& a, int) {
  struct Hand {
    AvatarIKGoal goal;
    // References, so the reset below clears the member itself.
    Ref<RopePath>& current;
    Ref<RopePath>& last;
    const Ref<RopePath>& otherCurrent;
    const Vector3& offset;
    float turn;
  };
  Hand both[2] = {{AvatarIKGoal::LeftHand, leftHandTarget, lastLeftHandTarget, rightHandTarget, leftHandOffset, 90},
                  {AvatarIKGoal::RightHand, rightHandTarget, lastRightHandTarget, leftHandTarget, rightHandOffset, -90}};
  for (Hand& hand : both) {
    RopePath* path = hand.last.Get();
    // A hand without a target follows its last rope only while the fade lasts and the other hand
    // holds nothing; once the other takes a rope, this one is parked.
    const bool holds = path && (hand.current || (!hand.otherCurrent && handsColor.a > 0));
    if (holds) {
      const RopeFrame f = path->Section(currNormalizedPos);
      Transform* space = path->GetTransform();
      a.SetIKPositionWeight(hand.goal, 1);
      a.SetIKRotationWeight(hand.goal, 1);
      a.SetIKPosition(hand.goal, space->TransformPoint(f.position) + hand.offset);
      const Vector3 up = space->TransformDirection(-f.tangent);
      a.SetIKRotation(hand.goal, Quaternion::LookRotation(Vector3(0, 0, 1), up) * Quaternion::AngleAxis(hand.turn, Vector3(0, 0, 1)));
    } else {
      // The position weight stays at 1 because it is what pulls the hand to the far parking point;
      // the rotation is left alone.
      a.SetIKPositionWeight(hand.goal, 1);
      a.SetIKRotationWeight(hand.goal, 0);
      a.SetIKPosition(hand.goal, kParked);
      hand.last.Reset();
    }
  }
}

}  // namespace Brisko::NetKnotsGame
