/*
 * Turns the pointer into a drawn line that the ball can touch. Update sends each frame's input to
 * the start, move or end of a stroke, and the points list feeds both the line renderer and the
 * edge collider. The last entry of the list is live and follows the pointer, while those before it
 * are fixed. Awake records the fixed time step, which strokes in slow motion scale down and which
 * the end of a stroke or the instance's destruction puts back.
 */
#include "minigames/puzzle/DrawLine/DrawLine2D.h"

#include <cmath>

#include "engine/core/object/Transform.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventSystem.h"
#include "shell/flow/GameMaster.h"
#include "template/util/ExtensionFunctions.h"

namespace Brisko::DrawLine {

using namespace engine;

namespace {

constexpr int kSlowMotionFromLevel = 3;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vector3 PointerScreen() {
  const Vector2 p = Input::MousePosition();
  return {p.x, p.y, 0};
}

}  // namespace

void DrawLine2D::Awake() {
  SingletonBehaviour::Awake();
  if (!IsInstance()) return;
  points.reserve(kPointCapacity);
  _camera = Ref<Camera>(Camera::Main());
  if (LineRenderer* line = lineRenderer.Get()) {
    line->ReservePositions(kPointCapacity);
    if (Camera* camera = _camera.Get()) {
      // Serves as the depth for screen-to-world conversion, so it matches the line's plane when
      // the line object lies straight ahead of the camera.
      distanceToRenderer = (camera->GetTransform()->Position() - line->GetTransform()->Position()).Magnitude();
    }
  }
  if (EdgeCollider2D* edge = edgeCollider2D.Get()) edge->Reserve(kPointCapacity);
  initialFixedDeltaTime = Time::FixedDeltaTime();
  // Read once: the level does not change within the scene, and the reader builds its key each call.
  activeLevel_ = GameMaster::GetActiveLevel();
  ResetLine();
}

void DrawLine2D::OnDestroy() {
  // Asked before the base class runs its own teardown, which may change the answer. Only the
  // instance may reset the global time settings; a duplicate going away must not disturb a running
  // stroke.
  const bool instance = IsInstance();
  SingletonBehaviour::OnDestroy();
  if (!instance) return;
  Time::SetTimeScale(1);
  if (initialFixedDeltaTime > 0) Time::SetFixedDeltaTime(initialFixedDeltaTime);
}

Vector3 DrawLine2D::PointerWorldPosition() const {
  Camera* camera = _camera.Get();
  const Vector2 p = Input::MousePosition();
  if (!camera) return {p.x, p.y, 0};
  return camera->ScreenToWorldPoint({p.x, p.y, distanceToRenderer});
}

void DrawLine2D::ResetLine() {
  points.clear();
  if (LineRenderer* line = lineRenderer.Get()) line->SetPositionCount(0);
  // The collider is not emptied but moved to two coinciding points far from the origin, out of the
  // ball's way.
  if (EdgeCollider2D* edge = edgeCollider2D.Get()) edge->SetPoints(colliderResetPoints);
}

void DrawLine2D::Update() {
  if (!IsInstance()) return;
  // A press on a UI element starts nothing, and as pointerDown stays false, dragging on from there
  // draws nothing either.
  if (Input::GetMouseButtonDown(0) && !ExtensionFunctions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current())) {
    StartStroke();
  } else if (pointerDown) {
    if (Input::GetMouseButtonUp(0)) {
      EndStroke();
    } else if (Input::GetMouseButton(0) && PointerScreen() != prevMousePos) {
      MoveStroke();
    }
  }
}

void DrawLine2D::StartStroke() {
  const Vector3 p = PointerWorldPosition();
  // A pointer the camera cannot place (no camera, a degenerate projection) draws nothing.
  if (!Finite(p)) return;
  ResetLine();
  // Added twice on purpose: the first copy is the fixed start, the second the live end that
  // MoveStroke overwrites.
  points.emplace_back(p.x, p.y);
  points.emplace_back(p.x, p.y);
  if (LineRenderer* line = lineRenderer.Get()) {
    line->SetPositionCount(2);
    line->SetPosition(0, p);
    line->SetPosition(1, p);
  }
  prevMousePos = PointerScreen();
  pointerDown = true;
  if (activeLevel_ >= kSlowMotionFromLevel) {
    Time::SetTimeScale(slowMotionFactor);
    // The step shrinks with the time scale, so physics keeps its rate in real time: at a factor of
    // 0.5, a step of 0.02 becomes 0.01 game seconds, which again last 0.02 real ones.
    Time::SetFixedDeltaTime(initialFixedDeltaTime * slowMotionFactor);
  }
}

// Leaves the points in place, so the finished line stays solid until the next stroke replaces it.
void DrawLine2D::EndStroke() {
  pointerDown = false;
  Time::SetTimeScale(1);
  Time::SetFixedDeltaTime(initialFixedDeltaTime);
}

void DrawLine2D::MoveStroke() {
  const Vector3 p = PointerWorldPosition();
  if (!Finite(p) || points.empty()) return;
  prevMousePos = PointerScreen();
  const Vector2 q(p.x, p.y);
  points.back() = q;
  LineRenderer* line = lineRenderer.Get();
  // Squared lengths avoid a root. With a minimum of 0.1 and the last fixed point at (0, 0), a
  // pointer at (0.06, 0) only moves the live point; at (0.12, 0) that point becomes fixed and a
  // copy is added as the new live one.
  if (points.size() >= 2 && (q - points[points.size() - 2]).SqrMagnitude() >= minDistanceBetweenPoints * minDistanceBetweenPoints) {
    points.push_back(q);
    if (line) {
      line->SetPositionCount(static_cast<int>(points.size()));
      // The point just fixed is drawn where the collider fixed it, not where the finger was a frame ago.
      line->SetPosition(line->PositionCount() - 2, p);
    }
  }
  // Also fills the slot that a growing line has just gained, which has no position of its own yet.
  if (line && line->PositionCount() > 0) line->SetPosition(line->PositionCount() - 1, p);
  if (EdgeCollider2D* edge = edgeCollider2D.Get()) edge->SetPoints(points);
}

}  // namespace Brisko::DrawLine
