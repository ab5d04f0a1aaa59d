/*
 * Stores a value-over-time curve as sorted keys and evaluates it with cubic Hermite segments.
 * Every way of adding keys rejects non-finite times and values, replaces NaN tangents and keeps
 * times strictly increasing, which lets lookup use binary search and lets slopes divide by a time
 * difference. Evaluate settles the empty, single-key and wrapped cases, then EvaluateInside finds
 * the segment and blends it. The static builders go through AddKey, so the same rules hold for
 * them.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"

namespace engine {
namespace {

bool IsFiniteKey(const Keyframe& key) { return std::isfinite(key.time) && std::isfinite(key.value); }

// Tangents may be infinite (step segments) but never NaN: a NaN tangent would poison every value
// of its segments.
Keyframe Sanitized(Keyframe key) {
  if (std::isnan(key.inTangent)) key.inTangent = 0.0f;
  if (std::isnan(key.outTangent)) key.outTangent = 0.0f;
  return key;
}

bool TimeLess(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_.clear();
  keys_.reserve(keys.size());
  size_t dropped = 0;
  for (const Keyframe& key : keys) {
    // Filtering has to come before the sort, because a NaN time would break the strict ordering
    // that sorting relies on.
    if (!IsFiniteKey(key)) {
      ++dropped;
      continue;
    }
    keys_.push_back(Sanitized(key));
  }
  std::stable_sort(keys_.begin(), keys_.end(), TimeLess);
  // After a stable sort the first of equal times is the caller's first: keep that one.
  keys_.erase(std::unique(keys_.begin(), keys_.end(),
                          [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
              keys_.end());
  if (dropped > 0) Log::Error("AnimationCurve: dropped " + std::to_string(dropped) + " key(s) with a non-finite time or value");
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

int AnimationCurve::AddKey(const Keyframe& key) {
  if (!IsFiniteKey(key)) {
    Log::Error("AnimationCurve::AddKey: the time and value must be finite");
    return -1;
  }
  // Finds the first key that is not earlier, which is both the place to insert and the only key
  // that could share the new time.
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, TimeLess);
  if (at != keys_.end() && at->time == key.time) return -1;
  at = keys_.insert(at, Sanitized(key));
  return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= KeyCount() || !IsFiniteKey(key)) return -1;
  // Copied because the erase destroys it and a failed AddKey must put it back. Erasing first also
  // lets a key keep its own time while its value changes. Moving key 0 of times 0, 1, 2 to 1.5
  // leaves 1, 1.5, 2 and returns 1.
  const Keyframe old = keys_[static_cast<size_t>(index)];
  keys_.erase(keys_.begin() + index);
  const int added = AddKey(key);
  if (added < 0) keys_.insert(keys_.begin() + index, old);  // nothing changes on failure
  return added;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= KeyCount()) return;
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Duration() const { return keys_.size() < 2 ? 0.0f : keys_.back().time - keys_.front().time; }

// Changes this key only, so a segment becomes straight once the keys at both its ends have been
// treated, and later edits to a neighbour need a new call. With keys (0, 0), (1, 2), (3, 3), index
// 1 gets an in slope of 2 and an out slope of 0.5.
void AnimationCurve::SetLinearTangents(int index) {
  if (index < 0 || index >= KeyCount()) return;
  const size_t i = static_cast<size_t>(index);
  Keyframe& key = keys_[i];
  key.inTangent = 0.0f;
  key.outTangent = 0.0f;
  if (i > 0) {
    const Keyframe& prev = keys_[i - 1];
    key.inTangent = (key.value - prev.value) / (key.time - prev.time);
  }
  if (i + 1 < keys_.size()) {
    const Keyframe& next = keys_[i + 1];
    key.outTangent = (next.value - key.value) / (next.time - key.time);
  }
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1 || std::isnan(t)) return keys_.front().value;
  const float first = keys_.front().time;
  const float last = keys_.back().time;
  // At least two keys with distinct times remain here, so the length is above zero and can serve
  // as a wrap period.
  const float length = last - first;
  // Both comparisons are strict, so a time exactly on the last key is not wrapped and a looping
  // curve still reads its last value there.
  if (t < first) {
    // An infinite time has no place in a cycle, so it holds the end value in the wrapping modes as
    // well.
    if (preWrap == CurveWrap::Clamp || !std::isfinite(t)) return keys_.front().value;
    t = first + (preWrap == CurveWrap::Loop ? Mathf::Repeat(t - first, length) : Mathf::PingPong(t - first, length));
  } else if (t > last) {
    if (postWrap == CurveWrap::Clamp || !std::isfinite(t)) return keys_.back().value;
    // With keys from 1 to 3, t = 3.5 is 2.5 past the first key: Loop reads time 1.5 and PingPong
    // reads 2.5.
    t = first + (postWrap == CurveWrap::Loop ? Mathf::Repeat(t - first, length) : Mathf::PingPong(t - first, length));
  }
  return EvaluateInside(t);
}

float AnimationCurve::EvaluateInside(float t) const {
  // First key strictly after t; the segment is [next - 1, next].
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  // The exact last time ends up here, since no key is strictly later.
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;
  // Has to come before the blend, where an infinite slope times a zero weight would give NaN. The
  // right key's value appears only once t reaches its time.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Slopes are per unit of time while s runs from 0 to 1, hence the factor dt. Between (0, 0) and
  // (2, 4) with flat tangents, t = 1 gives s = 0.5, h00 = h01 = 0.5 and the value 2.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  AnimationCurve curve;
  if (t1 < t0) {
    std::swap(t0, t1);
    std::swap(v0, v1);
  }
  // Equal times would divide by zero in the slope and cannot hold two keys, so only the end value
  // is kept.
  if (t0 == t1) {
    curve.AddKey(t1, v1);
    return curve;
  }
  const float slope = (v1 - v0) / (t1 - t0);
  curve.AddKey(Keyframe{t0, v0, slope, slope});
  curve.AddKey(Keyframe{t1, v1, slope, slope});
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  AnimationCurve curve;
  if (t1 < t0) {
    std::swap(t0, t1);
    std::swap(v0, v1);
  }
  if (t0 == t1) {
    curve.AddKey(t1, v1);
    return curve;
  }
  // This overload sets zero tangents, and they make the ease: from (0, 0) to (1, 1), t = 0.25
  // reads about 0.156.
  curve.AddKey(t0, v0);
  curve.AddKey(t1, v1);
  return curve;
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  AnimationCurve curve;
  curve.AddKey(Mathf::Min(t0, t1), value);
  // When both times are equal this second call is refused, and the single key left still reads the
  // value everywhere.
  curve.AddKey(Mathf::Max(t0, t1), value);
  return curve;
}

}  // namespace engine
