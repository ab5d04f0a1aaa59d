#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

namespace Basketball::PathMaster {

// A first-in first-out queue of points kept in one vector: taking a point moves a read index, and
// emptying keeps the room, so once reserved a stroke or a run allocates nothing. Copies by
// assignment reuse the destination's room.
class PointQueue {
 public:
  void Reserve(int n) { points_.reserve(static_cast<size_t>(n > 0 ? n : 0)); }
  void Clear() {
    points_.clear();
    head_ = 0;
  }
  void Enqueue(const engine::Vector3& p) { points_.push_back(p); }
  // The front point, taken out; the origin when empty.
  engine::Vector3 Dequeue() { return head_ < points_.size() ? points_[head_++] : engine::Vector3{}; }
  int Count() const { return static_cast<int>(points_.size() - head_); }
  bool Empty() const { return head_ >= points_.size(); }
  // The i-th point still queued.
  const engine::Vector3& At(int i) const { return points_[head_ + static_cast<size_t>(i)]; }
  const engine::Vector3& Last() const { return points_.back(); }
  size_t Capacity() const { return points_.capacity(); }
  // Becomes a queue holding the points still in `other`.
  void AssignFrom(const PointQueue& other) {
    if (&other == this) return;
    points_.assign(other.points_.begin() + static_cast<std::ptrdiff_t>(other.head_), other.points_.end());
    head_ = 0;
  }

 private:
  std::vector<engine::Vector3> points_;
  size_t head_ = 0;
};

// Recorded points closer than this to the last one are dropped.
inline constexpr float kMinPointGap = 0.05f;
// The line is drawn this far above and along +z from its path.
inline constexpr engine::Vector3 kLineOffset{0, 0.05f, 0.6f};
// A stroke snaps to its target from this far.
inline constexpr float kSnapDistance = 2.4f;
// A path whose last point lies this close to the aiming point ends at the target.
inline constexpr float kTargetReach = 0.4f;
// A runner takes its next point from this close.
inline constexpr float kNextPointReach = 0.05f;
// The turn's lerp factor per second.
inline constexpr float kTurnRate = 10;

// One tile's recording state.
struct PathRecording {
  PointQueue path;
  PointQueue prevPath;
  engine::Vector3 prevPos;
  bool canRecord = true;
};

// What a recording call did to the line: nothing, its first point set, or one point added.
enum class LineChange { None, SetFirst, Added };

// The recording rule: a point is queued when the path is empty or when it lies more than 0.05
// from the last one; `linePoint` is the point drawn for it. `prevPath` is renewed on every call
// made while recording is allowed.
LineChange PathRecorder(const engine::Vector3& point, PathRecording& recording, engine::Vector3& linePoint);

// Whether a drag point is close enough to the target's root or to its aiming point to snap.
bool IsNearTheGoal(const engine::Vector3& point, const engine::Vector3& targetPosition, const engine::Vector3& targetObj);

// One runner's motion state between frames.
struct RunnerMotion {
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 nextPos;
  engine::Vector3 dir;
  bool canMove = false;
  bool isLastPointTarget = false;
};

// What a frame's step did.
enum class StepOutcome { Idle, Moved, StoppedAtEnd };

// The runner's per-frame step: take the next point when within 0.05, turn toward it by a lerp of
// factor deltaTime × 10, move toward it by at most `playerSpeed`. A path that runs out and does
// not end at its target stops the runner (still turning and moving that frame).
StepOutcome RunnerStep(RunnerMotion& motion, PointQueue& path, float playerSpeed, float deltaTime);

// The level object index for an active level index: itself when valid, else 0.
int LevelIndexFor(int activeLevel, int levelCount);

}  // namespace Basketball::PathMaster
