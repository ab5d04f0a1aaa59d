/*
 * Steers the tube after the pointer and takes beads from capture to drop. Update turns a press and
 * its drags into targetPos and eases the tube towards it; while held, OnTriggerEnter adds beads,
 * which FixedUpdate pulls up and Update keeps near their slots. Release hands them to
 * beadsToRelease, which Update pushes down until they pass the mouth. The three controlled lists
 * share one index per bead, so they must grow and clear together.
 */
#include "minigames/puzzle/BeadSorting/TubeController.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/device/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "template/util/ExtensionFunctions.h"

namespace Brisko::BeadSortingGame {

using namespace engine;

namespace {

// Zeroes a camera's pitch for a scope and puts it back on any exit.
class PitchZeroed {
 public:
  // With the pitch at 0 the camera's forward is horizontal, so a vertical drag moves the target
  // level instead of along the tilted view.
  explicit PitchZeroed(Transform* camera) : camera_(camera), euler_(camera->EulerAngles()) {
    camera_->SetEulerAngles({0, euler_.y, euler_.z});
  }
  ~PitchZeroed() { camera_->SetEulerAngles(euler_); }
  PitchZeroed(const PitchZeroed&) = delete;
  PitchZeroed& operator=(const PitchZeroed&) = delete;

 private:
  Transform* camera_;
  Vector3 euler_;
};

}  // namespace

void TubeController::Awake() {
  SingletonBehaviour::Awake();
  controlledBeads.reserve(32);
  controlledBeadTopPointOffsets.reserve(32);
  controlledBeadsDistanceCheckTimes.reserve(32);
  beadsToRelease.reserve(32);
}

void TubeController::Start() { targetPos = GetTransform()->Position(); }

void TubeController::OnActiveColorChanged(const Color& color) {
  if (SpriteRenderer* sprite = pointer.Get()) sprite->color = GameManager::Tint(color, pointerColorTint);
  if (Renderer* renderer = colorRenderer.Get()) {
    if (auto material = renderer->GetMaterial()) material->SetColor(GameManager::ShaderColorProperty, color);
  }
}

void TubeController::Drag(const Vector2& d, float dt) {
  auto manager = GameManager::Instance();
  Camera* camera = manager ? manager->GetCamera() : Camera::Main();
  if (!camera) return;
  Transform* view = camera->GetTransform();
  PitchZeroed level(view);
  Vector3 p = view->InverseTransformPoint(targetPos);
  p = p + Vector3(d.x, 0, d.y) * (tubeSpeed * dt);
  p.x = Mathf::Clamp(p.x, tubeXRange.x, tubeXRange.y);
  p.z = Mathf::Clamp(p.z, tubeZRange.x, tubeZRange.y);
  targetPos = view->TransformPoint(p);
}

void TubeController::Release() {
  isHeld = false;
  for (size_t k = controlledBeads.size(); k-- > 0;) {
    Bead* bead = controlledBeads[k].Get();
    if (!bead) continue;
    bead->GetTransform()->SetParent(nullptr, true);
    // The slot tweens aim at positions local to the tube and would carry the bead elsewhere once
    // it has no parent.
    Tweens::Kill(bead->GetTransform());
    // This can change the mass, so its place before the impulse matters: a bead over its own zone
    // turns heavy here and gains less speed from the same push.
    bead->SetIsHeldByTube(false);
    if (Rigidbody* body = bead->Rigidbody()) body->AddForce({0, -beadsReleaseForce, 0}, ForceMode::Impulse);
  }
  beadsToRelease.assign(controlledBeads.begin(), controlledBeads.end());
  beadsReleaseForceTime = Time::TimeSinceSceneLoad() + kPushPeriod;
  controlledBeads.clear();
  controlledBeadTopPointOffsets.clear();
  controlledBeadsDistanceCheckTimes.clear();
}

void TubeController::TweenToSlot(Bead* bead, const Vector3& offset) {
  Transform* t = bead->GetTransform();
  // Offsets are world directions, while the tweens run in local space. Height is left out, as
  // FixedUpdate's pull lifts the bead.
  const Vector3 local = GetTransform()->InverseTransformDirection(offset);
  Tweens::Kill(t);
  Tweens::LocalMoveX(t, local.x, kSlotTweenSeconds);
  Tweens::LocalMoveZ(t, local.z, kSlotTweenSeconds);
}

void TubeController::Update() {
  const float now = Time::TimeSinceSceneLoad();
  const float dt = Time::DeltaTime();
  if (Input::GetMouseButtonDown(0) && !ExtensionFunctions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current())) {
    prevPointerPos = Input::MousePosition();
    isHeld = true;
    if (BoxCollider* trigger = triggerCollider.Get()) {
      // Off and on makes the physics report overlaps afresh, so beads already under the mouth at
      // the press are captured too. isHeld must be true by then, or OnTriggerEnter turns them
      // away.
      trigger->SetEnabled(false);
      trigger->SetEnabled(true);
    }
  } else if (Input::GetMouseButtonUp(0)) {
    Release();
  } else if (isHeld && Input::GetMouseButton(0)) {
    const Vector2 p = Input::MousePosition();
    const Vector2 d = p - prevPointerPos;
    prevPointerPos = p;
    Drag(d, dt);
  }

  Transform* t = GetTransform();
  t->SetPosition(Vector3::Lerp(t->Position(), targetPos, tubeMovementSmoothness * dt));

  const Vector3 top = topPoint ? topPoint->Position() : t->Position();
  for (size_t k = controlledBeads.size(); k-- > 0;) {
    Bead* bead = controlledBeads[k].Get();
    if (!bead || now < controlledBeadsDistanceCheckTimes[k]) continue;
    const Vector3 slot = top + controlledBeadTopPointOffsets[k];
    const Vector3 at = bead->GetTransform()->Position();
    const float dx = slot.x - at.x, dz = slot.z - at.z;
    // Only the drift in x-z counts, as a bead still rising may be far from its slot in height.
    if (std::sqrt(dx * dx + dz * dz) > beadsMaxStayRadius) TweenToSlot(bead, controlledBeadTopPointOffsets[k]);
    controlledBeadsDistanceCheckTimes[k] = now + beadsDistanceCheckInterval;
  }

  if (now >= beadsReleaseForceTime) {
    beadsReleaseForceTime = now + kPushPeriod;
    const float mouth = entryPoint ? entryPoint->Position().y : t->Position().y;
    // Runs backwards so that erasing an entry does not skip another.
    for (size_t k = beadsToRelease.size(); k-- > 0;) {
      Bead* bead = beadsToRelease[k].Get();
      if (!bead || bead->GetTransform()->Position().y < mouth) {
        beadsToRelease.erase(beadsToRelease.begin() + static_cast<std::ptrdiff_t>(k));
        continue;
      }
      if (Rigidbody* body = bead->Rigidbody()) {
        body->AddForce({0, -kLaterPushFactor * beadsReleaseForce, 0}, ForceMode::Impulse);
      }
    }
  }
}

void TubeController::FixedUpdate() {
  const Vector3 top = topPoint ? topPoint->Position() : GetTransform()->Position();
  for (size_t k = controlledBeads.size(); k-- > 0;) {
    Bead* bead = controlledBeads[k].Get();
    Rigidbody* body = bead ? bead->Rigidbody() : nullptr;
    if (!body) continue;
    const Vector3 towards = top + controlledBeadTopPointOffsets[k] - body->Position();
    const float length = towards.Magnitude();
    // Dividing by the length makes the pull equally strong at any distance; the guard avoids a
    // division by zero at the slot itself.
    if (length > 1e-6f) body->AddForce(towards * (beadPullForce / length));
  }
}

void TubeController::OnTriggerEnter(Collider& other) {
  if (!isHeld) return;
  auto manager = GameManager::Instance();
  Bead* bead = manager ? manager->FindBead(other) : nullptr;
  if (!bead || bead->IsInCorrectColorZone() || bead->ColorIndex() != manager->ActiveColorIndex) return;
  for (auto& carried : controlledBeads) {
    if (carried.Get() == bead) return;
  }
  controlledBeads.emplace_back(bead);
  // A bead caught again while still on the drop list must leave it, or Update would push it down
  // as it is carried.
  for (size_t k = beadsToRelease.size(); k-- > 0;) {
    if (beadsToRelease[k].Get() == bead) beadsToRelease.erase(beadsToRelease.begin() + static_cast<std::ptrdiff_t>(k));
  }
  // Slots lie 45 degrees apart: capture 0 gets (0, 0, 0.08), capture 2 gets (0.08, 0, 0) and
  // capture 8 is back at slot 0. Release leaves the counter alone, so the next load goes on round
  // the ring.
  const float angle = static_cast<float>(nextBeadTopPointOffset % kSlots) * 45.0f * Mathf::Deg2Rad;
  const Vector3 offset{kSlotRadius * std::sin(angle), 0, kSlotRadius * std::cos(angle)};
  controlledBeadTopPointOffsets.push_back(offset);
  ++nextBeadTopPointOffset;
  bead->GetTransform()->SetParent(GetTransform(), true);
  bead->SetIsHeldByTube(true);
  bead->SetShadowsEnabled(false);
  TweenToSlot(bead, offset);
  // With the default 0.55 s the first check falls after the 0.5 s slot tween has ended.
  controlledBeadsDistanceCheckTimes.push_back(Time::TimeSinceSceneLoad() + beadsDistanceCheckInterval);
  Haptics::Play(HapticKind::LightImpact);
}

}  // namespace Brisko::BeadSortingGame
