#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Completion.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/BezierSpline.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Transform;

// The kind of value behind a tween's getter and setter; every kind travels packed in a Vector4
// (a quaternion as x, y, z, w).
enum class TweenValueKind : uint8_t { Float, Vector2, Vector3, Vector4, Color, Quaternion };

// What a tween does with its eased progress.
enum class TweenKind : uint8_t {
  Value,     // start + change * eased (quaternions: slerp)
  Jump,      // straight to the end, plus hops straight up
  Punch,     // oscillates about the start and settles back on it
  Shake,     // random offsets about the start
  Path,      // along a spline
  Sequence,  // drives its items
  Interval,  // nothing: an empty stretch of time (delayed calls, sequence gaps, callbacks)
};

inline constexpr uint32_t kNoTween = 0xFFFFFFFFu;

// One entry of a sequence's timeline.
struct SequenceItem {
  uint32_t index;
  uint32_t serial;
  double startTime;
};

// One pooled tween or sequence. The manager resets and reuses records, so the vectors and
// functions inside keep their storage between uses.
struct TweenRecord {
  // --- identity ---
  uint32_t serial = 0;  // 0: free
  uint32_t parent = kNoTween;
  TweenKind kind = TweenKind::Value;
  TweenValueKind valueKind = TweenValueKind::Float;

  // --- value ---
  std::function<Vector4()> get;
  std::function<void(const Vector4&)> set;
  Vector4 start, end, change;
  Vector4 fromValue;
  Vector4 lastApplied;  // additive tweens: the part already handed to the setter
  bool hasFromValue = false;
  bool isFrom = false;
  bool relative = false;
  bool additive = false;  // the setter receives the change since the last write
  bool snapping = false;
  bool speedBased = false;
  bool badEnd = false;  // the end value was not finite: the tween holds its start

  // --- jump, punch, shake, path ---
  Vector3 amount;  // punch vector or shake strength
  float jumpPower = 0.0f;
  int jumps = 1;
  int vibrato = 10;
  float elasticity = 1.0f;
  float randomness = 90.0f;
  bool fadeOut = true;
  int shakeSegment = -1;  // last generated segment
  Vector3 shakeFrom, shakeTo, shakeDirection;
  Ref<BezierSpline> spline;
  Ref<Transform> pathTransform;
  bool orientToPath = false;

  // --- timing ---
  float delay = 0.0f;
  float duration = 0.0f;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultBackOvershoot;
  float amplitude = 1.0f;
  float period = 0.0f;
  bool hasCurve = false;
  AnimationCurve curve;
  TweenClock clock = TweenClock::Scaled;

  // --- state ---
  double elapsed = 0.0;  // including the delay
  int completedLoops = 0;
  bool started = false;
  bool finished = false;
  bool killed = false;
  bool paused = false;
  bool busy = false;  // inside its own update; a completion asked for then waits for it to return
  bool completeRequested = false;
  bool completing = false;  // inside Complete

  // --- control ---
  TweenId id;
  Ref<Object> target;
  const void* targetKey = nullptr;    // the target's address, as an id made from it holds it
  const void* targetOwner = nullptr;  // the game object of a component target
  bool hasTarget = false;

  // --- callbacks ---
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  CompletionPtr completion;

  // --- sequence ---
  std::vector<SequenceItem> items;
  double innerTime = 0.0;       // where the items were last played to
  double lastItemStart = 0.0;   // where Join puts the next item
  int sequenceLoop = 0;         // the loop the items were last played in
};

}  // namespace engine
