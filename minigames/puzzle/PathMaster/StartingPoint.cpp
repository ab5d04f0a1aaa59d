/*
 * Turns a drag on one tile into a recorded stroke, its drawn line and a path for the runner.
 * MouseDown resets the runner and empties the recording, RecordPath adds points to queue and line
 * together, SetPlayerPath copies the stroke to the runner, and MovePlayer starts it. The copy must
 * come before MovePlayer, because the runner reads its own queue.
 */
#include "minigames/puzzle/PathMaster/StartingPoint.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "minigames/puzzle/PathMaster/PathMasterController.h"
#include "minigames/puzzle/PathMaster/Player.h"
#include "minigames/puzzle/PathMaster/Target.h"

namespace Basketball::PathMaster {

using namespace engine;

void StartingPoint::Awake() {
  recording.path.Clear();
  recording.prevPath.Clear();
  recording.path.Reserve(pathRoom);
  recording.prevPath.Reserve(pathRoom);
  if (Player* p = player.Get()) p->target = target;
}

void StartingPoint::Start() { CreateLine(); }

void StartingPoint::CreateLine() {
  if (!line) {
    auto controller = PathMasterController::Instance();
    const Vector3 at = tilePos ? tilePos->Position() : GetTransform()->Position();
    GameObject* object = nullptr;
    if (controller && controller->lineTemplate) object = Instantiate(controller->lineTemplate, at, Quaternion::Identity());
    if (!object) {
      object = GameObject::Create("PathLine");
      object->GetTransform()->SetPosition(at);
    }
    line = object;
  }
  LineRenderer* renderer = line->GetComponent<LineRenderer>();
  if (!renderer) renderer = line->AddComponent<LineRenderer>();
  lineRenderer = renderer;
  if (lineMaterial) renderer->SetSharedMaterial(lineMaterial);
  renderer->ReservePositions(pathRoom);
}

Vector3 StartingPoint::AtTileHeight(const Vector3& point) const {
  const float y = tilePos ? tilePos->Position().y : GetTransform()->Position().y;
  return {point.x, y, point.z};
}

void StartingPoint::RecordPath(const Vector3& point) {
  Vector3 linePoint;
  const LineChange change = PathRecorder(point, recording, linePoint);
  LineRenderer* renderer = lineRenderer.Get();
  if (!renderer || change == LineChange::None) return;
  if (change == LineChange::SetFirst) {
    if (renderer->PositionCount() < 1) renderer->SetPositionCount(1);
    renderer->SetPosition(0, linePoint);
  } else {
    // With 4 positions the count becomes 5 and the new point goes to index 4.
    const int count = renderer->PositionCount() + 1;
    renderer->SetPositionCount(count);
    renderer->SetPosition(count - 1, linePoint);
  }
}

void StartingPoint::MovePlayer() {
  Player* p = player.Get();
  if (!p) return;
  p->PlayerMove();
  isPlayerHere = false;
  const Target* t = target.Get();
  if (!p->path.Empty() && t && t->targetObj &&
      Vector3::Distance(p->path.Last(), t->targetObj->Position()) < kTargetReach) {
    // This extra point extends the recording and the line to the aiming point; the runner follows
    // its own copy of the path and is not affected. It is dropped when canRecord is false.
    RecordPath(AtTileHeight(t->targetObj->Position()));
  }
}

void StartingPoint::MouseDown() {
  ResetPlayerPosition();
  // With the queue empty, the next point counts as the first whatever prevPos still holds.
  recording.path.Clear();
  recording.prevPath.Clear();
}

void StartingPoint::SetPlayerPath() {
  // PathRecorder copies path into prevPath on each call made while canRecord holds, so after a
  // stroke both queues carry the same points.
  if (Player* p = player.Get()) p->SetPlayerPath(recording.path, recording.prevPath);
}

void StartingPoint::ResetPlayerPosition() {
  if (Player* p = player.Get()) p->PlayerReset();
}

void StartingPoint::ResetPlayerPath() { ResetPlayerPosition(); }

}  // namespace Basketball::PathMaster
