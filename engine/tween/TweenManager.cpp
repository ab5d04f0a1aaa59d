/*
 * Plays tweens frame by frame and keeps their state in pooled records, found by index and checked
 * by serial. OnTweens hands the tweens that stand on their own to GotoTime, which turns an
 * absolute time into a loop and a fraction, fires the callbacks and has ApplyAt write the value. A
 * sequence takes the same path: ApplyAt passes its inner time to ApplySequence, which calls
 * GotoTime on the items. Killing only marks a record; Compact recycles it later, never during a
 * pass, so references and list positions hold while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/world/World.h"

namespace engine {
namespace {

// Frame deltas are floats summed in doubles; a tween within this of a loop's end has reached it.
constexpr double kTimeTolerance = 1e-6;
// Doubles as the length of an endless tween and as the time Complete asks for, which GotoTime cuts
// down to the real end.
constexpr double kForever = std::numeric_limits<double>::infinity();

bool Finite(const Vector4& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w); }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
Quaternion ToQuaternion(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
Vector4 FromQuaternion(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector4 Round(const Vector4& v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }

// Relative end values: added on top, or for rotations applied after the start.
Vector4 Combine(TweenValueKind kind, const Vector4& start, const Vector4& amount) {
  if (kind == TweenValueKind::Quaternion) return FromQuaternion((ToQuaternion(start) * ToQuaternion(amount)).Normalized());
  return start + amount;
}

// Gives Capture the length a speed is divided into: an angle for rotations, a straight-line length
// for the rest.
float Distance(TweenValueKind kind, const Vector4& a, const Vector4& b) {
  if (kind == TweenValueKind::Quaternion) return Quaternion::Angle(ToQuaternion(a), ToQuaternion(b));
  return (b - a).Magnitude();
}

// Exceptions end here in the log, so a failing callback neither stops the pass for the other
// tweens nor leaves the record marked busy. While the callback runs its member is empty, so a
// nested call for the same event does nothing.
void Invoke(TweenRecord& record, std::function<void()> TweenRecord::*member, const char* what) {
  if (!(record.*member)) return;
  // Moved out for the call, so that a callback that replaces itself does not destroy the
  // function it is running in.
  std::function<void()> callback = std::move(record.*member);
  // A moved-from std::function is in an unspecified state; clearing it lets the test after the
  // call tell whether a new callback was set.
  record.*member = nullptr;
  try {
    callback();
  } catch (const std::exception& e) {
    World::Current().Log().Exception(e, std::string("tween ") + what);
  } catch (...) {
    World::Current().Log().Error(std::string("tween ") + what + ": unknown exception");
  }
  if (!(record.*member)) record.*member = std::move(callback);
}

void ResetRecord(TweenRecord& record) {
  // Keep the buffers of the item list and the ease curve for the next user of the record.
  std::vector<SequenceItem> items = std::move(record.items);
  AnimationCurve curve = std::move(record.curve);
  // Destroys the callbacks along with what they captured, at release and not when the slot is next
  // used.
  record = TweenRecord{};
  items.clear();
  curve.Clear();
  record.items = std::move(items);
  record.curve = std::move(curve);
}

}  // namespace

TweenManager::~TweenManager() = default;

// Records are held by pointer, so growing the pool moves no record and the references held further
// up the stack survive a callback that makes new tweens.
uint32_t TweenManager::Allocate(TweenKind kind) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    records_.push_back(std::make_unique<TweenRecord>());
    index = static_cast<uint32_t>(records_.size() - 1);
  }
  TweenRecord& record = *records_[index];
  record.serial = nextSerial_++;
  // Serial 0 means "no tween" to Find, so the counter skips it when it wraps.
  if (nextSerial_ == 0) nextSerial_ = 1;
  record.kind = kind;
  active_.push_back(index);
  return index;
}

// A stale serial gives nullptr, so an old handle cannot reach the next tween in the slot. A killed
// record is still found until Compact releases it, which is why callers also test killed.
TweenRecord* TweenManager::Find(uint32_t index, uint32_t serial) {
  if (serial == 0 || index >= records_.size()) return nullptr;
  TweenRecord& record = *records_[index];
  return record.serial == serial ? &record : nullptr;
}

void TweenManager::Reserve(int count) {
  // Counts the whole pool, used and free: with 40 records, a count of 100 adds 60. Comparing as
  // int also sends a negative count back before the cast to size_t could make it huge.
  if (count <= static_cast<int>(records_.size())) return;
  const size_t wanted = static_cast<size_t>(count);
  records_.reserve(wanted);
  free_.reserve(wanted);
  active_.reserve(wanted);
  while (records_.size() < wanted) {
    records_.push_back(std::make_unique<TweenRecord>());
    free_.push_back(static_cast<uint32_t>(records_.size() - 1));
  }
}

void TweenManager::Release(uint32_t index) {
  ResetRecord(*records_[index]);
  free_.push_back(index);
}

void TweenManager::Compact() {
  // OnTweens indexes active_ and GotoTime holds record references, so nothing may be released or
  // shifted during a pass.
  if (!needsCompaction_ || updating_) return;
  needsCompaction_ = false;
  size_t kept = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    const uint32_t index = active_[i];
    if (records_[index]->killed) {
      Release(index);
    } else {
      // Filters in place and keeps the order: 4, 7, 2 with 7 killed becomes 4, 2. kept never
      // passes i, so no unread entry is overwritten.
      active_[kept++] = index;
    }
  }
  active_.resize(kept);
}

double TweenManager::FullDuration(const TweenRecord& record) const {
  if (record.loops < 0) return kForever;
  // The delay runs once, ahead of the first loop: delay 0.5, duration 2 and 3 loops give 6.5.
  return static_cast<double>(record.delay) + static_cast<double>(record.duration) * record.loops;
}

bool TweenManager::TargetAlive(const TweenRecord& record) const {
  // Tells a tween that never had a target, which counts as alive, from one whose target is gone.
  if (!record.hasTarget) return true;
  const Object* target = record.target.Get();
  return target && !target->IsDestroyPending();
}

void TweenManager::OnTweens() {
  Compact();
  const TimeState& time = World::Current().TimeData();
  const double scaled = time.deltaTime;
  const double unscaled = time.unscaledDeltaTime;
  updating_ = true;
  // Tweens made during this pass start next frame.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    // Looked up by index each time, because a callback that makes a tween can reallocate active_.
    TweenRecord& record = *records_[active_[i]];
    // Items of a sequence are moved by the sequence; advancing them here too would play them
    // twice.
    if (record.killed || record.paused || record.parent != kNoTween) continue;
    if (!TargetAlive(record)) {
      // A lost target ends the tween without OnKill, though Kill still signals its completion.
      Kill(record, false);
      continue;
    }
    const double dt = record.clock == TweenClock::Scaled ? scaled : unscaled;
    // Written as a negation so that a NaN delta is skipped as well.
    if (!(dt > 0.0)) continue;  // time scale 0 holds scaled tweens
    GotoTime(record, record.elapsed + dt);
  }
  updating_ = false;
  Compact();
}

// Settles start, end and duration when GotoTime takes the tween past its delay, so the start is
// the value the target has then and not the one it had when the tween was made.
void TweenManager::Capture(TweenRecord& record) {
  const bool readsValue = record.kind == TweenKind::Value || record.kind == TweenKind::Jump ||
                          record.kind == TweenKind::Punch || record.kind == TweenKind::Shake;
  float distance = -1.0f;  // for speed-based tweens; negative: the kind has no distance
  if (readsValue) {
    Vector4 current = record.get ? record.get() : Vector4{};
    // All zeros is not a rotation, so without a getter a rotation starts from identity.
    if (record.valueKind == TweenValueKind::Quaternion && !record.get) current = FromQuaternion(Quaternion::Identity());
    if (!Finite(current)) {
      World::Current().Log().Error("Tween: the getter gave a value that is not finite; using the end value as the start");
      current = record.badEnd || record.additive ? Vector4{} : record.end;
      if (record.valueKind == TweenValueKind::Quaternion && !Finite(current)) current = FromQuaternion(Quaternion::Identity());
    }
    if (record.badEnd && !record.additive) record.end = record.kind == TweenKind::Value ? current : Vector4{};
    if (record.kind == TweenKind::Value) {
      if (record.additive) {
        // An additive tween runs from zero to its amount, and Write passes on only the change
        // since the last write, so other changes to the same value are kept.
        record.start = Vector4{};
        record.lastApplied = Vector4{};
      } else {
        Vector4 from = record.hasFromValue ? record.fromValue : current;
        // The relative end is resolved before the swap: from 10 with a relative end of 5 gives 10
        // to 15, and a "from" tween then plays 15 to 10.
        Vector4 to = record.relative ? Combine(record.valueKind, from, record.end) : record.end;
        if (record.isFrom) std::swap(from, to);
        if (record.valueKind == TweenValueKind::Quaternion) {
          from = FromQuaternion(ToQuaternion(from).Normalized());
          to = FromQuaternion(ToQuaternion(to).Normalized());
        }
        record.start = from;
        record.end = to;
      }
      // ApplyAt uses this for plain values only; rotations interpolate between start and end.
      record.change = record.end - record.start;
      distance = Distance(record.valueKind, record.start, record.end);
    } else {
      record.start = current;
      if (record.kind == TweenKind::Jump) {
        if (record.relative) record.end = record.start + record.end;
        // Straight from start to end; the height of the hops does not count towards a speed.
        distance = (record.end - record.start).Magnitude();
      }
      // Makes ShakeOffset begin again with a new first point.
      record.shakeSegment = -1;
    }
  } else if (record.kind == TweenKind::Path) {
    if (const BezierSpline* spline = record.spline.Get()) distance = spline->Length();
  }
  if (record.speedBased) {
    if (distance < 0.0f) {
      World::Current().Log().Warning("Tween: this kind of tween cannot be speed-based; the value is used as a duration");
    } else {
      // Until here duration holds the speed: a distance of 10 at speed 4 becomes a duration of
      // 2.5. A speed of zero or less, or a quotient that is not finite, gives 0, which GotoTime
      // treats as reached at once.
      const float speed = record.duration;
      record.duration = speed > 0.0f && std::isfinite(distance / speed) ? distance / speed : 0.0f;
    }
    record.speedBased = false;
  }
}

// Takes an absolute time that includes the delay, and may move either way. Callbacks and setters
// can kill the tween or ask for its completion, so the record is checked again after they run.
// While busy is set, Complete only leaves a request.
void TweenManager::GotoTime(TweenRecord& record, double time) {
  if (record.killed) return;
  record.busy = true;
  // After a callback: stop if it killed the tween, or finish now if it asked for completion.
  auto interrupted = [&]() {
    if (record.killed) {
      record.busy = false;
      return true;
    }
    if (record.completeRequested) {
      record.completeRequested = false;
      // Must be cleared before the call, or Complete would just record another request.
      record.busy = false;
      Complete(record);
      return true;
    }
    return false;
  };

  const double previous = record.elapsed;
  // The negation turns NaN into 0 along with negative times.
  if (!(time >= 0.0)) time = 0.0;
  // A tween that has not started reads and writes nothing here, so its target may still move
  // freely during the delay.
  if (time + kTimeTolerance < record.delay) {
    record.elapsed = time;
    if (record.started && time < previous) {
      // Played back into the delay (a sequence going backwards): show the start.
      ApplyAt(record, 0, 0.0);
      record.completedLoops = 0;
      record.finished = false;
    }
    record.busy = false;
    return;
  }
  if (!record.started) {
    record.started = true;
    Capture(record);
    Invoke(record, &TweenRecord::onStart, "OnStart");
    if (interrupted()) return;
  }
  const double full = FullDuration(record);
  if (time > full) time = full;
  record.elapsed = time;

  const double played = std::max(0.0, time - record.delay);
  const double d = record.duration;
  int loop = 0;
  double fraction = 1.0;
  bool done = false;
  int endsReached;  // loops finished at this time
  if (d <= 0.0) {
    if (record.loops < 0) {
      // An endless tween of no length finishes one loop per update.
      loop = record.completedLoops;
      endsReached = record.completedLoops + 1;
    } else {
      loop = record.loops - 1;
      endsReached = record.loops;
      done = true;
    }
  } else if (record.loops >= 0 && played >= d * record.loops - kTimeTolerance) {
    // fraction stays 1, so the end shows the last loop finished and not the start of one more:
    // duration 2 with 3 loops at time 6 is loop 2 at fraction 1.
    loop = record.loops - 1;
    endsReached = record.loops;
    done = true;
  } else {
    // Duration 2 with 5 played is 2.5 loops: loop 2 at fraction 0.5.
    const double loops = played / d;
    double whole = std::floor(loops);
    fraction = loops - whole;
    // Scaled by d because the tolerance is in time, not in loops. A frame that lands a hair short
    // of a boundary counts as having reached it.
    if ((1.0 - fraction) * d <= kTimeTolerance) {
      whole += 1.0;
      fraction = 0.0;
    }
    // Converting a double beyond the range of int is undefined, so the count is capped before the
    // cast.
    loop = whole >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() - 1
                                                                          : static_cast<int>(whole);
    endsReached = loop;
  }

  if (endsReached < record.completedLoops) {
    // Loops that were played back out fire OnStepComplete again when they are played forward
    // again.
    record.completedLoops = endsReached;  // played backwards
    record.finished = false;
  }
  // The final loop is left to the block at the end, so its OnStepComplete comes after OnUpdate.
  // Jumping to the end of 3 loops steps through two here and the third there.
  const int lastBeforeEnd = done ? endsReached - 1 : endsReached;
  if (record.completedLoops < lastBeforeEnd && record.loops < 0 && d > 0.0) {
    // A frame longer than many loops of an endless tween: fire the last few only.
    record.completedLoops = Mathf::Max(record.completedLoops, lastBeforeEnd - 64);
  }
  while (record.completedLoops < lastBeforeEnd) {
    // Shows each skipped loop at its end first, so OnStepComplete sees the value of that loop even
    // if no frame landed on it.
    ApplyAt(record, record.completedLoops, 1.0);
    ++record.completedLoops;
    // The write itself can kill the tween, for example when a path has lost its spline.
    if (record.killed) {
      record.busy = false;
      return;
    }
    Invoke(record, &TweenRecord::onStepComplete, "OnStepComplete");
    if (interrupted()) return;
  }
  ApplyAt(record, loop, fraction);
  if (record.killed) {
    record.busy = false;
    return;
  }
  Invoke(record, &TweenRecord::onUpdate, "OnUpdate");
  if (interrupted()) return;
  // finished keeps the closing callbacks from firing twice if the end is applied again.
  if (done && !record.finished) {
    record.finished = true;
    record.completedLoops = endsReached;
    Invoke(record, &TweenRecord::onStepComplete, "OnStepComplete");
    if (record.killed) {
      record.busy = false;
      return;
    }
    Invoke(record, &TweenRecord::onComplete, "OnComplete");
    record.busy = false;
    record.completeRequested = false;
    if (record.killed) return;
    if (record.parent == kNoTween) {
      // Comes after OnComplete, so the last callbacks run in the order OnUpdate, OnStepComplete,
      // OnComplete, OnKill.
      Kill(record, true);
    } else if (record.completion) {
      record.completion->Complete();  // a finished item lives on until its sequence ends
    }
    return;
  }
  record.busy = false;
}

namespace {

float EasedProgress(const TweenRecord& record, float p) {
  float e;
  if (record.hasCurve) {
    // Stretches p over the curve's own time span: for a curve from 2 to 4, p 0.5 reads it at 3.
    e = record.curve.Evaluate(record.curve.StartTime() + p * record.curve.Duration());
  } else {
    e = EaseValue(record.ease, p, record.overshoot, record.amplitude, record.period);
  }
  // The result may lie outside 0 to 1, which is what lets an ease overshoot; only a value that is
  // not finite falls back to linear progress.
  return std::isfinite(e) ? e : p;
}

Vector3 PunchOffset(const TweenRecord& record, float e) {
  // vibrato counts half waves, and the fade brings the offset to zero at e 1. With vibrato 2 and e
  // 0.25 the wave is at its peak of 1 and the result is 0.75 of amount. elasticity scales only the
  // swings to the opposite side.
  const float wave = std::sin(Mathf::PI * static_cast<float>(record.vibrato) * e);
  const float swing = wave < 0.0f ? wave * record.elasticity : wave;
  return record.amount * (swing * (1.0f - e));
}

int ShakeSegments(const TweenRecord& record) {
  // vibrato is a rate here: 10 over a duration of 0.5 makes 5 segments. The lower limit of 1 keeps
  // the division in NextShakePoint valid.
  const float segments = std::round(static_cast<float>(record.vibrato) * record.duration);
  return Mathf::Clamp(static_cast<int>(segments), 1, 100000);
}

// The shake's next point: turned from the opposite of the last direction by up to `randomness`.
Vector3 NextShakePoint(TweenRecord& record, int segment, int segments) {
  Vector3 direction;
  if (segment == 0 || record.shakeDirection.SqrMagnitude() < 1e-12f) {
    direction = Random::OnUnitSphere();
  } else {
    const float angle = Random::Range(-record.randomness, record.randomness);
    direction = Quaternion::AngleAxis(angle, Random::OnUnitSphere()) * -record.shakeDirection;
  }
  direction = direction.Normalized();
  record.shakeDirection = direction;
  // With 5 segments, segment 2 has 1 - 2/5 = 0.6 of the full strength.
  const float fade = record.fadeOut ? 1.0f - static_cast<float>(segment) / static_cast<float>(segments) : 1.0f;
  return Vector3(direction.x * record.amount.x, direction.y * record.amount.y, direction.z * record.amount.z) * fade;
}

Vector3 ShakeOffset(TweenRecord& record, float e) {
  const int segments = ShakeSegments(record);
  // With 5 segments, e 0.5 gives 2.5: halfway through segment 2.
  const float scaled = Mathf::Clamp01(e) * static_cast<float>(segments);
  const int segment = Mathf::Clamp(static_cast<int>(std::floor(scaled)), 0, segments - 1);
  if (segment < record.shakeSegment) {
    record.shakeSegment = -1;  // played backwards: start the shake over
    record.shakeTo = Vector3::Zero();
  }
  // Visits skipped segments one by one, because each point is turned from the direction before it.
  // The first segment leaves from zero and the last returns to zero, so the shake ends where it
  // began.
  while (record.shakeSegment < segment) {
    ++record.shakeSegment;
    record.shakeFrom = record.shakeSegment == 0 ? Vector3::Zero() : record.shakeTo;
    record.shakeTo = record.shakeSegment == segments - 1 ? Vector3::Zero()
                                                          : NextShakePoint(record, record.shakeSegment, segments);
  }
  return Vector3::LerpUnclamped(record.shakeFrom, record.shakeTo, Mathf::Clamp01(scaled - static_cast<float>(segment)));
}

// Rounding comes before the additive step, so a snapping tween hands out whole amounts. Rotations
// are not rounded, since rounded components would no longer describe the same turn.
void Write(TweenRecord& record, Vector4 value) {
  if (!record.set) return;
  if (record.snapping && record.valueKind != TweenValueKind::Quaternion) value = Round(value);
  // Leaves before lastApplied changes, so the next finite additive write also covers the skipped
  // one.
  if (!Finite(value)) return;  // never hand NaN to a transform or a body
  if (record.additive) {
    // With 3 already applied, a value of 5 passes on 2.
    const Vector4 delta = value - record.lastApplied;
    record.lastApplied = value;
    record.set(delta);
  } else {
    record.set(value);
  }
}

Vector4 WithOffset(const TweenRecord& record, const Vector3& offset) {
  if (record.valueKind == TweenValueKind::Quaternion)
    return FromQuaternion((ToQuaternion(record.start) * Quaternion::Euler(offset)).Normalized());
  return record.start + Vector4(offset, 0.0f);
}

}  // namespace

// Shows one moment of a loop without changing the tween's elapsed time or loop count, so GotoTime
// can use it for skipped loop ends and RewindItems for the start. It can kill the record, so
// callers that go on using it check killed.
void TweenManager::ApplyAt(TweenRecord& record, int loop, double fraction) {
  const bool backwards = record.loopType == LoopType::Yoyo && (loop & 1) != 0;
  // Flipped before easing, so a yoyo retraces the same eased path: loop 1 at fraction 0.25 shows
  // progress 0.75.
  const float p = static_cast<float>(backwards ? 1.0 - fraction : fraction);
  const float e = EasedProgress(record, p);
  const bool incremental = record.loopType == LoopType::Incremental && loop > 0;
  switch (record.kind) {
    case TweenKind::Value: {
      if (record.valueKind == TweenValueKind::Quaternion) {
        const Quaternion from = ToQuaternion(record.start);
        Quaternion q = Quaternion::SlerpUnclamped(from, ToQuaternion(record.end), e);
        if (incremental) {
          // Each loop starts where the last ended: the whole turn, once per loop, before this one.
          Quaternion step = Quaternion::Inverse(from) * ToQuaternion(record.end);
          float angle;
          Vector3 axis;
          step.ToAngleAxis(angle, axis);
          // 350 degrees and -10 are the same turn; the smaller one keeps the product with loop
          // small.
          if (angle > 180.0f) angle -= 360.0f;
          // Inverse(from) cancels the start inside q, so the earlier turns go in between the start
          // and this loop's own turn. With 90 degrees a loop, loop 2 begins 180 degrees on.
          q = from * Quaternion::AngleAxis(angle * static_cast<float>(loop), axis) * Quaternion::Inverse(from) * q;
        }
        Write(record, FromQuaternion(q.Normalized()));
      } else {
        Vector4 value = record.start + record.change * e;
        // Start 0, change 5, loop 2 and e 0.5 give 2.5 + 10 = 12.5.
        if (incremental) value += record.change * static_cast<float>(loop);
        Write(record, value);
      }
      break;
    }
    case TweenKind::Jump: {
      const Vector4 change = record.end - record.start;
      Vector4 value = record.start + change * e;
      if (incremental) value += change * static_cast<float>(loop);
      // Hops follow p and not e, so they stay evenly timed whatever the ease. With 2 jumps, p 0.25
      // is the middle of the first hop.
      const float hops = p * static_cast<float>(record.jumps);
      const float u = p >= 1.0f ? 0.0f : hops - std::floor(hops);
      // 4u(1 - u) is a parabola that peaks at 1 when u is 0.5, so jumpPower is the height of a
      // hop.
      value.y += record.jumpPower * 4.0f * u * (1.0f - u);
      Write(record, value);
      break;
    }
    case TweenKind::Punch:
      Write(record, WithOffset(record, PunchOffset(record, e)));
      break;
    case TweenKind::Shake:
      Write(record, WithOffset(record, ShakeOffset(record, e)));
      break;
    case TweenKind::Path: {
      const BezierSpline* spline = record.spline.Get();
      Transform* transform = record.pathTransform.Get();
      if (!spline || !transform) {
        Kill(record, false);  // the path went away with its object: like a destroyed target
        return;
      }
      // An ease that overshoots is held at the ends of the spline.
      const float u = Mathf::Clamp01(e);
      const Vector3 position = spline->GetPointUniform(u);
      if (Finite(position)) transform->SetPosition(position);
      if (record.orientToPath) {
        const Vector3 tangent = spline->GetTangentUniform(u);
        // A tangent of almost no length gives no direction, so the rotation is left as it was.
        if (Finite(tangent) && tangent.SqrMagnitude() > 1e-12f)
          transform->SetRotation(Quaternion::LookRotation(backwards ? -tangent : tangent));
      }
      break;
    }
    case TweenKind::Sequence: {
      // A new forward loop needs its items back at their start. A backwards yoyo loop does not,
      // because ApplySequence unwinds them.
      if (!backwards && loop > record.sequenceLoop) RewindItems(record);
      record.sequenceLoop = loop;
      // The sequence's own ease bends its inner time: duration 4 at e 0.5 puts the items at 2.
      ApplySequence(record, static_cast<double>(e) * record.duration);
      break;
    }
    case TweenKind::Interval:
      break;
  }
}

void TweenManager::RewindItems(TweenRecord& sequence) {
  // Goes from last to first, so when several items write the same value the start of the earliest
  // in the list is written last and stays.
  for (size_t i = sequence.items.size(); i-- > 0;) {
    const SequenceItem item = sequence.items[i];
    TweenRecord* child = Find(item.index, item.serial);
    if (!child || child->killed) continue;
    if (child->started) {
      if (child->kind == TweenKind::Sequence) {
        RewindItems(*child);
      } else if (child->kind != TweenKind::Interval) {
        ApplyAt(*child, 0, 0.0);
      }
    }
    // Lets the item start again in the next loop, with its OnStart.
    child->started = false;
    child->finished = false;
    child->elapsed = 0.0;
    child->completedLoops = 0;
    child->sequenceLoop = 0;
    child->innerTime = 0.0;
  }
  sequence.innerTime = 0.0;
}

void TweenManager::ApplySequence(TweenRecord& sequence, double inner) {
  // The direction comes from the inner time of the previous call. Items run in list order going
  // forward and in reverse going back, so the later entries are undone first.
  const bool forward = inner >= sequence.innerTime;
  sequence.innerTime = inner;
  const size_t count = sequence.items.size();
  for (size_t n = 0; n < count; ++n) {
    const size_t i = forward ? n : count - 1 - n;
    const SequenceItem item = sequence.items[i];
    TweenRecord* child = Find(item.index, item.serial);
    if (!child || child->killed) continue;
    if (!TargetAlive(*child)) {
      Kill(*child, false);
      continue;
    }
    // An item at 1 with length 2 gets 1.5 when inner is 2.5, and stays at 2 once inner is past 3.
    const double local = std::clamp(inner - item.startTime, 0.0, FullDuration(*child));
    if (forward) {
      // The second test starts an item whose local time is still 0, such as one of no length. An
      // item already at its end is not visited again.
      if (local > child->elapsed || (!child->started && inner >= item.startTime)) GotoTime(*child, local);
    } else if (inner < item.startTime || inner <= 0.0) {
      if (child->started) {
        GotoTime(*child, 0.0);
        if (child->kind == TweenKind::Sequence) RewindItems(*child);
        else if (child->kind != TweenKind::Interval && !child->killed) ApplyAt(*child, 0, 0.0);
        child->started = false;
        child->finished = false;
        child->completedLoops = 0;
        child->elapsed = 0.0;
      }
    } else if (local < child->elapsed) {
      GotoTime(*child, local);
    }
    // An item's callback may have killed the sequence, and its items with it.
    if (sequence.killed) return;
  }
}

// Puts a tween at the given time inside a sequence. The checks that refuse come before any change,
// so a refused tween and the sequence both stay as they were.
bool TweenManager::Adopt(uint32_t sequenceIndex, uint32_t childIndex, uint32_t childSerial, double time) {
  TweenRecord& sequence = *records_[sequenceIndex];
  TweenRecord* child = Find(childIndex, childSerial);
  Logger& log = World::Current().Log();
  if (!child || child->killed) {
    log.Error("Sequence: the tween to add has ended");
    return false;
  }
  if (child == &sequence || child->parent != kNoTween || child->started) {
    log.Error("Sequence: only a fresh tween that is in no sequence can be added");
    return false;
  }
  if (sequence.started) {
    log.Error("Sequence: items cannot be added once the sequence has started");
    return false;
  }
  if (child->loops < 0) {
    log.Warning("Sequence: an endless tween inside a sequence plays one loop");
    // An endless item would make the sequence's own duration infinite.
    child->loops = 1;
  }
  if (child->speedBased) {
    log.Warning("Sequence: a speed-based tween inside a sequence takes its speed as its duration");
    child->speedBased = false;
  }
  // From here on OnTweens and the calls by id pass over the item. Its pause flag is cleared
  // because Play could no longer reach it.
  child->parent = sequenceIndex;
  child->paused = false;
  sequence.items.push_back(SequenceItem{childIndex, childSerial, time});
  const double end = time + FullDuration(*child);
  // The sequence lasts until its latest end: an item at 1 with delay 0.5 and duration 2 makes it
  // at least 3.5.
  if (end > sequence.duration) sequence.duration = static_cast<float>(end);
  return true;
}

void TweenManager::Kill(TweenRecord& record, bool fireCallbacks) {
  if (record.killed) return;
  // Set before the callback, so a Kill from inside OnKill returns at once.
  record.killed = true;
  needsCompaction_ = true;
  for (const SequenceItem& item : record.items) {
    // Items have records of their own in active_, so they must be marked too or they would never
    // be released. They end without OnKill.
    if (TweenRecord* child = Find(item.index, item.serial)) Kill(*child, false);
  }
  if (fireCallbacks) Invoke(record, &TweenRecord::onKill, "OnKill");
  if (record.completion) record.completion->Complete();
}

void TweenManager::Complete(TweenRecord& record) {
  // A completion already under way is not asked for again by the callbacks it fires.
  if (record.killed || record.finished || record.completing) return;
  if (record.busy) {
    record.completeRequested = true;  // finished by the update it is inside
    return;
  }
  // An endless tween ends with the loop it is in: after 4 finished loops it becomes a tween of 5.
  if (record.loops < 0) record.loops = record.completedLoops + 1;
  record.completing = true;
  // Infinity also passes a delay still running, so a tween that has not started fires OnStart on
  // its way to the end.
  GotoTime(record, kForever);
  record.completing = false;
}

bool TweenManager::Matches(const TweenRecord& record, const TweenId& id) const {
  if (record.id.IsSet() && record.id == id) return true;
  const void* object = id.Object();
  // The target must still exist, since a new object may occupy the address of a destroyed one.
  if (!object || !record.hasTarget || !record.target.Get()) return false;
  return record.targetKey == object || record.targetOwner == object;
}

template <class F>
int TweenManager::ForEachMatch(const TweenId& id, F&& action) {
  int matched = 0;
  // Taken first, so tweens made by callbacks during the walk are not matched.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& record = *records_[active_[i]];
    // Items are passed over: a sequence is controlled and counted as a whole.
    if (record.killed || record.parent != kNoTween) continue;
    if (id.IsSet() && !Matches(record, id)) continue;
    ++matched;
    action(record);
  }
  return matched;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
  // An unset id would match every tween in ForEachMatch; only the "All" methods pass one on
  // purpose.
  if (!id.IsSet()) return 0;
  return ForEachMatch(id, [&](TweenRecord& record) {
    if (complete) Complete(record);
    // A completion asked for inside the tween's own update ends it there.
    if (!record.completeRequested) Kill(record, true);
  });
}

int TweenManager::Complete(const TweenId& id) {
  if (!id.IsSet()) return 0;
  return ForEachMatch(id, [&](TweenRecord& record) { Complete(record); });
}

int TweenManager::Pause(const TweenId& id) {
  if (!id.IsSet()) return 0;
  // The flag only holds back OnTweens, so a paused tween can still be completed or killed.
  return ForEachMatch(id, [](TweenRecord& record) { record.paused = true; });
}

int TweenManager::Play(const TweenId& id) {
  if (!id.IsSet()) return 0;
  return ForEachMatch(id, [](TweenRecord& record) { record.paused = false; });
}

int TweenManager::KillAll(bool complete) {
  return ForEachMatch(TweenId(), [&](TweenRecord& record) {
    if (complete) Complete(record);
    if (!record.completeRequested) Kill(record, true);
  });
}

int TweenManager::PauseAll() {
  return ForEachMatch(TweenId(), [](TweenRecord& record) { record.paused = true; });
}

int TweenManager::PlayAll() {
  return ForEachMatch(TweenId(), [](TweenRecord& record) { record.paused = false; });
}

// A paused tween counts as tweening. An unset id matches nothing here, unlike in ForEachMatch.
bool TweenManager::IsTweening(const TweenId& id) const {
  for (uint32_t index : active_) {
    const TweenRecord& record = *records_[index];
    if (!record.killed && record.parent == kNoTween && Matches(record, id)) return true;
  }
  return false;
}

// A sequence counts as one. Killed records that still wait for Compact are left out, so the result
// can be lower than the size of active_.
int TweenManager::ActiveCount() const {
  int count = 0;
  for (uint32_t index : active_) {
    const TweenRecord& record = *records_[index];
    if (!record.killed && record.parent == kNoTween) ++count;
  }
  return count;
}

}  // namespace engine
