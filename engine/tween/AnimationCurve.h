#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve. Tangents are slopes (value per second); an infinite tangent on either side
// of a segment makes that segment a step that holds the left key's value.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// What a curve does before its first and after its last key.
enum class CurveWrap { Clamp, Loop, PingPong };

// A key-framed curve with cubic Hermite segments between keys. Keys are kept sorted by time, with
// at most one key per time.
class AnimationCurve {
 public:
  CurveWrap preWrap = CurveWrap::Clamp;
  CurveWrap postWrap = CurveWrap::Clamp;

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Value at time t. An empty curve reads 0; a single key reads its value everywhere; a NaN time
  // reads the first key's value.
  float Evaluate(float t) const;

  // Inserts a key with zero tangents, keeping the keys sorted. Returns its index, or -1 when a key
  // already sits at that time or the time or value is not finite.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  // Replaces key index (which may move to keep the order); returns its new index, or -1 when the
  // index is out of range, the key is not finite, or another key holds that time.
  int MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);
  // Replaces every key; non-finite keys are dropped (logged) and later duplicates of a time too.
  void SetKeys(std::vector<Keyframe> keys);
  void Clear() { keys_.clear(); }

  const std::vector<Keyframe>& Keys() const { return keys_; }
  int KeyCount() const { return static_cast<int>(keys_.size()); }
  const Keyframe& Key(int index) const { return keys_.at(static_cast<size_t>(index)); }
  bool Empty() const { return keys_.empty(); }

  // Last key time minus first key time; 0 with fewer than two keys.
  float Duration() const;
  float StartTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // Sets the tangents of key index to the straight slopes towards its neighbours (0 at the ends
  // without a neighbour), so that straight segments stay straight.
  void SetLinearTangents(int index);

  // A straight line from (t0, v0) to (t1, v1), clamped outside.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: starts and stops smoothly.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

 private:
  float EvaluateInside(float t) const;
  std::vector<Keyframe> keys_;
};

}  // namespace engine
