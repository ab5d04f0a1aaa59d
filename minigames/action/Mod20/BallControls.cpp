/*
 * Spins a ball from horizontal swipes and animates an arm and its fingers while it turns. Update
 * measures the swipe first and then starts a wobble if the spin has become slow, while the hand
 * and finger routines begun in Start run beside it. They all read the body's angular velocity
 * through SpinSpeed, so the rigid body is the shared state, and Awake has to fetch it first. The
 * game manager tells whether play has started or ended.
 */
#include "minigames/action/Mod20/BallControls.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/Mod20/GameManager.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::Mod20 {

using namespace engine;

namespace {
// Without a manager the game counts as not ended.
bool Ended() {
  GameManager* manager = GameManager::Instance().Get();
  return manager && manager->GameEnded;
}
}  // namespace

void BallControls::Awake() {
  rigidBody = GetComponent<Rigidbody>();
  if (Rigidbody* body = rigidBody.Get()) body->SetMaxAngularVelocity(MaxRotationPerSecond);
  else Log::Error("Mod20: the ball has no rigid body");
}

void BallControls::Start() {
  // A swipe has to cover more than 5% of the screen's width, for example 54 pixels on a screen
  // 1080 wide.
  swipeThreshold = static_cast<float>(Screen::Width() * 5 / 100);
  Transform* hand = arm ? arm->GetChild(0) : nullptr;
  Transform* fingers = hand && hand->ChildCount() > 1 ? hand->GetChild(1) : nullptr;
  skinnedMesh = fingers ? fingers->GetGameObject()->GetComponent<SkinnedMeshRenderer>() : nullptr;
  if (!skinnedMesh) Log::Error("Mod20: the arm has no finger mesh");
  if (skinnedMesh) {
    // One routine for each of the blend shapes 0 to 3, so the fingers move independently.
    for (int i = 0; i < 4; ++i) StartRoutine(MoveFinger(i));
  }
  if (arm) StartRoutine(MoveHand());
  else Log::Error("Mod20: the ball has no arm");
}

float BallControls::SpinSpeed() const {
  const Rigidbody* body = rigidBody.Get();
  return body ? body->AngularVelocity().y : 0.0f;
}

void BallControls::Update() {
  Swipe();
  const float w = std::fabs(SpinSpeed());
  // A ball at rest doesn't wobble, which also covers the time before the first swipe. The flag is
  // set before the routine starts, so a second wobble can't begin while one is running.
  if (!isWobbling && w < WobbleMinSpeed && w != 0) {
    isWobbling = true;
    StartRoutine(Wobble());
  }
}

void BallControls::Swipe() {
  GameManager* manager = GameManager::Instance().Get();
  if (Input::GetMouseButtonDown(0) && !Extensions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current())) {
    // The first accepted press starts the game, even if it turns out too short to be a swipe.
    if (manager && !manager->GameStarted) {
      manager->GameStarted = true;
      Animator* tutorial = manager->TutorialAnimation.Get();
      if (tutorial && tutorial->Enabled()) manager->HideTutorial();
    }
    const Vector2 p = Input::MousePosition();
    mouseStartPos = {p.x, p.y, 0};
    startTime = Time::TimeSinceStart();
    pressHeld_ = true;
  }
  if (!Input::GetMouseButtonUp(0)) return;
  // Only a press accepted since the last release is measured: a tap on a button spins nothing.
  if (!pressHeld_) return;
  // Cleared before the checks below, so a swipe they refuse is used up as well.
  pressHeld_ = false;
  const Vector2 p = Input::MousePosition();
  mouseEndPos = {p.x, p.y, 0};
  endTime = Time::TimeSinceStart();
  // Positive for a drag to the left. From x 300 to 500 in 0.25 s, diff is -200 and the speed -800,
  // so a drag to the right turns the ball the other way.
  const float diff = mouseStartPos.x - mouseEndPos.x;
  if (std::fabs(diff) <= swipeThreshold) return;
  // A press and release in one game instant (time stopped) would be an infinite torque.
  if (endTime <= startTime) return;
  Rigidbody* body = rigidBody.Get();
  if (!body) return;
  body->AddTorque(Vector3::Up() * latterMultiplier * (diff / (endTime - startTime) * RotationMultiplier) * Time::DeltaTime());
  Haptics::Play(HapticKind::LightImpact);
  // Each swipe that spins the ball makes the next one stronger: 1, then 1.1, then 1.2. Refused
  // swipes have returned before this line.
  latterMultiplier += 0.1f;
}

Routine BallControls::Wobble() {
  Transform* t = GetTransform();
  if (Ended()) co_await NextFrame{};
  // The slower the ball, the larger the tilt: 10 degrees at speed 2, 20 at speed 1, and 30 at
  // most, which also caps the infinite result at speed 0.
  const float amount = Mathf::Clamp(20.0f / std::fabs(SpinSpeed()), -30.0f, 30.0f);
  // The speed at the start of the wobble. A later speed above it means the ball has been spun
  // again, which ends the tilting.
  const float previous = std::fabs(SpinSpeed());
  do {
    if (Ended()) co_await NextFrame{};
    const Vector3 e = t->EulerAngles();
    t->SetRotation(Quaternion::Lerp(t->Rotation(), Quaternion::Euler(amount, e.y, e.z), Time::DeltaTime() * 10));
    co_await BetterWaitForSeconds::Wait(0.05f);
  } while (!(previous < std::fabs(SpinSpeed())) && t->EulerAngles().x <= amount);
  if (previous < std::fabs(SpinSpeed())) {
    auto tilted = [t] {
      // Euler angles are taken as running from 0 to 360, so a slight backward tilt reads close to
      // 360: 359.95 counts as upright, 359.8 as tilted.
      const float x = t->EulerAngles().x;
      return x > UPRIGHT_TOLERANCE && x < 360 - UPRIGHT_TOLERANCE;
    };
    while (tilted()) {
      if (Ended()) co_await NextFrame{};
      const Vector3 e = t->EulerAngles();
      t->SetRotation(Quaternion::Lerp(t->Rotation(), Quaternion::Euler(0, e.y, e.z), Time::DeltaTime() * 10));
      co_await BetterWaitForSeconds::Wait(0.02f);
    }
  }
  isWobbling = false;
  co_await NextFrame{};
}

Routine BallControls::MoveHand() {
  float dir = Mathf::Sign(Random::Range(-1.0f, 1.0f));
  const float duration = 2;
  while (handMovementActive) {
    Transform* a = arm.Get();
    if (!a) co_return;
    // While the ball is still, the hand waits and looks again every 0.1 s.
    if (SpinSpeed() == 0) {
      co_await BetterWaitForSeconds::Wait(0.1f);
      continue;
    }
    // The two Yoyo loops swing the arm out and back, so it is at its starting angle when the
    // direction is reversed for the next swing.
    co_await Tweens::LocalRotate(a, armRotation * dir, duration / handMovementSpeedMultiplier)
        .SetEase(Ease::OutSine)
        .SetLoops(2, LoopType::Yoyo);
    dir = -dir;
  }
}

Routine BallControls::MoveFinger(int index) {
  SkinnedMeshRenderer* mesh = skinnedMesh.Get();
  if (!mesh) co_return;
  const float rest = mesh->GetBlendShapeWeight(index);
  for (int k = 0; k < Random::Range(2, 4); ++k) {
    co_await BetterWaitForSeconds::Wait(Random::Range(0.5f, 1.0f));
    if (SpinSpeed() != 0) {
      // Fetched again because the mesh may have gone during the wait.
      mesh = skinnedMesh.Get();
      if (!mesh) co_return;
      co_await Tweens::To(BlendShapeWeightOf(mesh, index), 100.0f, Random::Range(1.0f, 1.5f))
          .SetEase(Ease::Linear)
          .SetLoops(2, LoopType::Yoyo);
      if (SkinnedMeshRenderer* m = skinnedMesh.Get()) m->SetBlendShapeWeight(index, rest);
    }
  }
}

void BallControls::OnDisable() {
  Tweens::KillAll();
  // MoveHand tests this flag at the top of its loop and ends there.
  handMovementActive = false;
}

}  // namespace Basketball::Mod20
