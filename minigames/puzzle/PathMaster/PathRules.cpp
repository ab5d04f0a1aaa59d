/*
 * Holds the stroke and motion rules as free functions whose state comes in by argument, so callers
 * own the queues and the motion. PathRecorder filters drag points into a PathRecording. RunnerStep
 * consumes a queue of such points, one frame per call.
 */
#include "minigames/puzzle/PathMaster/PathRules.h"

namespace Basketball::PathMaster {

using namespace engine;

LineChange PathRecorder(const Vector3& point, PathRecording& recording, Vector3& linePoint) {
  if (!recording.canRecord) return LineChange::None;
  linePoint = point + kLineOffset;
  LineChange change = LineChange::None;
  if (recording.path.Empty()) {
    recording.path.Enqueue(point);
    recording.prevPos = point;
    change = LineChange::SetFirst;
  } else if (Vector3::Distance(point, recording.prevPos) > kMinPointGap) {
    // Gaps are measured from the last kept point, so slow drags still add up: after x = 0, a point
    // at 0.03 is dropped and one at 0.06 is kept.
    recording.path.Enqueue(point);
    recording.prevPos = point;
    change = LineChange::Added;
  }
  recording.prevPath.AssignFrom(recording.path);
  return change;
}

bool IsNearTheGoal(const Vector3& point, const Vector3& targetPosition, const Vector3& targetObj) {
  return Vector3::Distance(point, targetPosition) < kSnapDistance || Vector3::Distance(point, targetObj) < kSnapDistance;
}

StepOutcome RunnerStep(RunnerMotion& m, PointQueue& path, float playerSpeed, float deltaTime) {
  if (!m.canMove) return StepOutcome::Idle;
  StepOutcome outcome = StepOutcome::Moved;
  if (!path.Empty()) {
    if (Vector3::Distance(m.position, m.nextPos) < kNextPointReach) m.nextPos = path.Dequeue();
    // Flattening the point to the runner's height keeps the run level and lets the reach test
    // above succeed whatever height the stroke had.
    m.nextPos.y = m.position.y;
    m.dir = m.nextPos - m.position;
  }
  // With isLastPointTarget set, the runner keeps heading for its last nextPos until Player::Arrive
  // clears canMove.
  if (path.Empty() && !m.isLastPointTarget) {
    m.canMove = false;
    outcome = StepOutcome::StoppedAtEnd;
  }
  m.rotation = Quaternion::Lerp(m.rotation, Quaternion::LookRotation(m.dir), deltaTime * kTurnRate);
  m.position = Vector3::MoveTowards(m.position, m.nextPos, playerSpeed);
  return outcome;
}

// With 5 levels, 4 stays 4 while -1 and 5 become 0.
int LevelIndexFor(int activeLevel, int levelCount) {
  return activeLevel < 0 || activeLevel >= levelCount ? 0 : activeLevel;
}

}  // namespace Basketball::PathMaster
