/*
 * Turns a drag into an aim velocity and then into a launch. Update walks through the pointer
 * states: a press resets the aim and starts the stretch tween, holding adds the pointer's
 * movement, and a release starts LaunchSequence. LateUpdate poses the pouch, bands and arrow from
 * ballVelocity and stretchAmount, the two fields that input, tweens and launch all write. A
 * release switches the slingshot off, so Activate is needed before the next shot.
 */
#include "minigames/aimed/Mod18/SlingshotMod18.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "minigames/aimed/Mod18/Mod18Projectile.h"
#include "shell/kit/Extensions.h"

namespace Brisko::BasketballMod18 {

using namespace engine;

namespace {

bool Finite(const Vector3& v) { return Mathf::IsFinite(v.x) && Mathf::IsFinite(v.y) && Mathf::IsFinite(v.z); }

// Tweens of the slingshot's own fields, packed by hand: getters and setters that capture only the
// slingshot fit the function's inline room, so a shot's tweens allocate nothing.
Tween TweenStretch(SlingshotMod18* s, float end, float duration) {
  return Tween::ToPacked(
      TweenValueKind::Float, [s] { return Vector4{s->stretchAmount, 0, 0, 0}; },
      [s](const Vector4& v) { s->stretchAmount = v.x; }, {end, 0, 0, 0}, duration);
}

Tween TweenAim(SlingshotMod18* s, const Vector3& end, float duration) {
  return Tween::ToPacked(
      TweenValueKind::Vector3, [s] { return Vector4{s->ballVelocity.x, s->ballVelocity.y, s->ballVelocity.z, 0}; },
      [s](const Vector4& v) { s->ballVelocity = {v.x, v.y, v.z}; }, {end.x, end.y, end.z, 0}, duration);
}

void ShowArrow(bool shown) {
  if (auto arrow = Mod18Projectile::Instance()) arrow->SetActive(shown);
}

}  // namespace

void SlingshotMod18::Awake() {
  const int height = Screen::Height();
  if (height <= 0) {
    Log::Error("SlingshotMod18: screen height " + std::to_string(height) + "; drags are taken as they come");
    swipeAmountMultiplier = 1;
    return;
  }
  // On a screen 1218 pixels high 2436 becomes 2, so a drag across half the screen counts the same
  // at any height.
  swipeAmountMultiplier /= static_cast<float>(height);
}

void SlingshotMod18::Activate(Rigidbody* ball) {
  ball_ = ball;
  isActive_ = true;
  pointerState = Waiting;
  if (!ball || !ballSitPoint) return;
  Transform* tr = ball->GetTransform();
  // Sharing the sit point's parent makes its local pose valid for the ball as well.
  tr->SetParent(ballSitPoint->Parent(), true);
  tr->SetLocalPosition(ballSitPoint->LocalPosition());
  tr->SetLocalRotation(ballSitPoint->LocalRotation());
}

// A LaunchSequence already running is not stopped and still throws its ball.
void SlingshotMod18::Deactivate() {
  isActive_ = false;
  ShowArrow(false);
}

// With a range of 2 to 6, z = 3 gives 0.25, and a z below 2 gives 0.
float SlingshotMod18::Pull() const { return Mathf::Clamp01(Mathf::InverseLerp(velocityZRange.x, velocityZRange.y, ballVelocity.z)); }

Vector3 SlingshotMod18::WorldAim() const {
  return ballLaunchPoint ? ballLaunchPoint->TransformDirection(ballVelocity) : ballVelocity;
}

Vector3 SlingshotMod18::AimAfterDrag(const Vector3& aim, Vector2 d, const Vector3& increment, Vector2 xRange, Vector2 zRange) {
  const float x = Mathf::Clamp(aim.x + d.x * increment.x, xRange.x, xRange.y);
  const float zNext = aim.z + d.y * increment.z;
  float z = zNext;
  // At a limit the vertical drag is shortened to the part that reached it, so the upward part of
  // the aim stops growing exactly when the pull does. An aim already outside the range (a zero
  // denominator) keeps its drag; the clamp still applies.
  if (zNext < zRange.x) {
    if (aim.z != zNext) d.y *= (aim.z - zRange.x) / (aim.z - zNext);
    z = zRange.x;
  } else if (zNext > zRange.y) {
    // Example: z 5, limit 6, d.y 10 and increment.z 0.3 give zNext 8. The drag shrinks to 10 × 1/3
    // = 3.33, so an increment.y of 0.1 raises y by 0.33 instead of 1.
    if (zNext != aim.z) d.y *= (zRange.y - aim.z) / (zNext - aim.z);
    z = zRange.y;
  }
  return {x, aim.y + d.y * increment.y, z};
}

void SlingshotMod18::Press(Vector2 pointer) {
  pointerPrevPos = pointer;
  ShowArrow(true);
  // The previous shot's launch tweens and pouch move stop where they are.
  if (Transform* pouch = ballLauncher.Get()) Tweens::Kill(TweenId(pouch));
  TweenStretch(this, 1.0f, launcherStretchTime).SetEase(Ease::Linear).SetTarget(ballLauncher.Get());
  // Reset after the kill above, or a leftover aim tween of the last shot would overwrite it.
  ballVelocity = ballInitialVelocity;
  pointerState = Dragging;
}

void SlingshotMod18::Hold(Vector2 pointer) {
  Vector2 d = (pointer - pointerPrevPos) * swipeAmountMultiplier;
  const bool still = d.x == 0.0f && d.y == 0.0f;
  if (!still && invertInput) d = d * -1.0f;
  // Until the stretch is complete even a still pointer goes on to the clamp below, which lifts a
  // starting z under the range up to its lower end.
  if (still && stretchAmount >= 1.0f) {
    pointerPrevPos = pointer;
    return;
  }
  const Vector3 aim = AimAfterDrag(ballVelocity, d, ballVelocityIncrement, velocityXRange, velocityZRange);
  // A step that is not finite is dropped whole; the previous pointer position still advances, so
  // the jump is not applied again.
  if (Finite(aim)) ballVelocity = aim;
  pointerPrevPos = pointer;
}

void SlingshotMod18::Update() {
  if (!isActive_ || pointerState == Released) return;
  const Vector2 pointer = Input::MousePosition();
  if (pointerState == Waiting) {
    if (Input::GetMouseButtonDown(0) && !Basketball::Base::Extensions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current())) {
      Press(pointer);
    }
    return;
  }
  // Checked before the hold, so movement in the frame of the release does not change the aim.
  if (Input::GetMouseButtonUp(0)) {
    ShowArrow(false);
    // The routine takes its own reference to the ball, so a later Activate with another ball does
    // not change which one it throws.
    StartRoutine(LaunchSequence(ball_));
    // Released blocks input, yet LateUpdate keeps posing the pouch until Activate sets Waiting.
    pointerState = Released;
    isActive_ = false;
    return;
  }
  if (Input::GetMouseButton(0)) Hold(pointer);
}

void SlingshotMod18::PlaceBand(Transform* band, Transform* tip, Transform* rest, Transform* stretched, Transform* end,
                               float pull) {
  if (!band || !rest || !stretched || !end) return;
  const Vector3 start = Vector3::Lerp(rest->Position(), stretched->Position(), pull);
  const Vector3 stop = end->Position();
  const Vector3 along = start - stop;
  band->SetPosition((start + stop) * 0.5f);
  if (along.SqrMagnitude() > 1e-12f) band->SetUp(along);
  const Vector3 scale = band->LocalScale();
  // The band sits at the midpoint and its y scale is half the length, which suits a mesh two units
  // tall: ends 3 apart give 1.5. Its thickness in x and z is kept.
  band->SetLocalScale({scale.x, along.Magnitude() * 0.5f, scale.z});
  if (tip) tip->SetPosition(stop);
}

void SlingshotMod18::LateUpdate() {
  const float pull = Pull();
  Transform* pouch = ballLauncher.Get();
  Transform* launch = ballLaunchPoint.Get();
  if (pointerState != Waiting && pouch && launch) {
    const Vector3 w = WorldAim();
    const Vector3 target = launch->Position() - w * (launcherStretchAmount * stretchAmount);
    // At stretch 1 the pouch lands on the target. After the snap to 0.15 it covers only 15% of the
    // way per frame, which leaves room for the forward move.
    const Vector3 position = Vector3::LerpUnclamped(pouch->Position(), target, stretchAmount);
    if (Finite(position)) pouch->SetPosition(position);
    if (w.SqrMagnitude() > 1e-12f) {
      pouch->SetRotation(Quaternion::LerpUnclamped(pouch->Rotation(), Quaternion::LookRotation(w * -1.0f, Vector3::Up()), stretchAmount));
    }
    if (pointerState == Dragging) {
      if (auto arrow = Mod18Projectile::Instance()) arrow->DrawProjectile(launch->Position() - Vector3{0, 0.25f, 0}, w, pull);
    }
  }
  if (SkinnedMeshRenderer* sling = _renderer.Get()) sling->SetBlendShapeWeight(0, pull * 100.0f);
  PlaceBand(leftRope.Get(), leftRopeTip.Get(), leftRopeStart.Get(), leftRopeStartStretched.Get(), leftRopeEnd.Get(), pull);
  PlaceBand(rightRope.Get(), rightRopeTip.Get(), rightRopeStart.Get(), rightRopeStartStretched.Get(), rightRopeEnd.Get(), pull);
}

Routine SlingshotMod18::LaunchSequence(Ref<Rigidbody> ball) {
  // A quick release waits for the pull-in.
  while (stretchAmount < 1.0f) co_await NextFrame();
  // Read before the tweens start, because they pull ballVelocity back to rest and the launch needs
  // the aim as released.
  const Vector3 w = WorldAim();
  Transform* pouch = ballLauncher.Get();
  const float zMin = velocityZRange.x;
  // At z = zMin the pull is 0, so the bands and the blend shape relax together with the pouch.
  TweenAim(this, Vector3{0, 0, zMin}, 0.075f).SetEase(Ease::InQuad).SetTarget(pouch);
  Tween snap = TweenStretch(this, 0.15f, 0.075f).SetEase(Ease::InQuad).SetTarget(pouch);
  co_await snap;
  if (pouch && Finite(w)) Tweens::Move(pouch, pouch->Position() + w * launcherStretchAmount, 0.15f).SetEase(Ease::OutQuad);

  // Fetched after the waits, and again after the long one below, so no raw pointer is held across
  // a wait.
  Rigidbody* body = ball.Get();
  if (!body) co_return;
  Transform* tr = body->GetTransform();
  tr->DetachFromParent();
  if (Transform* launch = ballLaunchPoint.Get()) {
    tr->SetPosition(launch->Position());
    body->SetPosition(launch->Position());
  }
  // Made dynamic before the velocities are set, as a kinematic body is not moved by them.
  body->SetIsKinematic(false);
  body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  body->SetVelocity(w);
  body->SetAngularVelocity(ballAngularVelocity);
  OnBallIsLaunched(w);

  co_await WaitSeconds(2.5f);
  if (Rigidbody* flown = ball.Get()) flown->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
}

}  // namespace Brisko::BasketballMod18
