/*
 * Evaluates a chain of cubic Bezier segments in world space and measures it by arc length. Curve
 * maths runs in local space, and the result then goes through the object's transform. Locate turns
 * a normalised t into a segment and local parameter for the point, tangent and extra-data queries.
 * Length and NormalizedTAtDistance rely on Measure, which samples GetPoint into a cached table of
 * cumulative lengths. Each method that edits the spline clears the measured flag, so a new one
 * must do so too.
 */
#include "engine/tween/BezierSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/Transform.h"

namespace engine {
namespace {

constexpr int kSamplesPerSegment = 64;

// NaN must not reach the cast to int in Locate, where converting it is undefined.
float SafeT(float t) { return std::isnan(t) ? 0.0f : Mathf::Clamp01(t); }

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void BezierSpline::SetLoop(bool loop) {
  loop_ = loop;
  measured_ = false;
}

int BezierSpline::AddPoint(const Vector3& localPosition, const Vector4& extraData) {
  points_.push_back(BezierPoint{localPosition, localPosition, localPosition, extraData});
  measured_ = false;
  return Count() - 1;
}

void BezierSpline::InsertPoint(int index, const BezierPoint& point) {
  // Count() is a valid index here and appends. Out-of-range indices are clamped, whereas SetPoint
  // and RemovePoint ignore them.
  index = Mathf::Clamp(index, 0, Count());
  points_.insert(points_.begin() + index, point);
  measured_ = false;
}

void BezierSpline::SetPoint(int index, const BezierPoint& point) {
  if (index < 0 || index >= Count()) return;
  points_[static_cast<size_t>(index)] = point;
  measured_ = false;
}

void BezierSpline::RemovePoint(int index) {
  if (index < 0 || index >= Count()) return;
  points_.erase(points_.begin() + index);
  measured_ = false;
}

void BezierSpline::SetPoints(std::vector<BezierPoint> points) {
  points_ = std::move(points);
  measured_ = false;
}

void BezierSpline::Clear() {
  points_.clear();
  measured_ = false;
}

void BezierSpline::AutoConstructHandles(float smoothness) {
  if (!std::isfinite(smoothness)) smoothness = 1.0f;
  const int n = Count();
  for (int i = 0; i < n; ++i) {
    BezierPoint& p = points_[static_cast<size_t>(i)];
    // An end of an open spline uses its own anchor in place of the neighbour it lacks. Wrapping
    // needs more than two points: with two, both neighbours would be the same point and the
    // direction would be zero.
    const bool hasPrev = i > 0 || (loop_ && n > 2);
    const bool hasNext = i < n - 1 || (loop_ && n > 2);
    const Vector3 prev = hasPrev ? points_[static_cast<size_t>((i - 1 + n) % n)].position : p.position;
    const Vector3 next = hasNext ? points_[static_cast<size_t>((i + 1) % n)].position : p.position;
    // A Catmull-Rom tangent is half the span between the neighbours and a Bezier handle is a third
    // of the tangent, hence the sixth. An anchor at x = 2 between neighbours at 0 and 6 gets
    // controls at 1 and 3 with smoothness 1.
    const Vector3 direction = (next - prev) * (smoothness / 6.0f);
    p.followingControl = p.position + direction;
    p.precedingControl = p.position - direction;
  }
  measured_ = false;
}

int BezierSpline::SegmentCount() const {
  const int n = Count();
  if (n < 2) return 0;
  return loop_ ? n : n - 1;
}

void BezierSpline::Locate(float t, int& segment, float& local) const {
  const int segments = SegmentCount();
  const float scaled = SafeT(t) * static_cast<float>(segments);
  // With 4 segments, t = 0.6 scales to 2.4: segment 2, local 0.4. At t = 1 the scaled value is one
  // past the last segment, and the clamp turns it into the last segment with local 1. Callers rule
  // out zero segments first, since the upper bound would then be -1.
  segment = Mathf::Clamp(static_cast<int>(std::floor(scaled)), 0, segments - 1);
  local = Mathf::Clamp01(scaled - static_cast<float>(segment));
}

Vector3 BezierSpline::LocalPoint(int segment, float u) const {
  const BezierPoint& a = points_[static_cast<size_t>(segment)];
  // The modulo matters for a loop's closing segment, which ends at point 0.
  const BezierPoint& b = points_[static_cast<size_t>((segment + 1) % Count())];
  const float v = 1.0f - u;
  return a.position * (v * v * v) + a.followingControl * (3.0f * v * v * u) + b.precedingControl * (3.0f * v * u * u) +
         b.position * (u * u * u);
}

Vector3 BezierSpline::LocalDerivative(int segment, float u) const {
  const BezierPoint& a = points_[static_cast<size_t>(segment)];
  const BezierPoint& b = points_[static_cast<size_t>((segment + 1) % Count())];
  const float v = 1.0f - u;
  Vector3 d = (a.followingControl - a.position) * (3.0f * v * v) + (b.precedingControl - a.followingControl) * (6.0f * v * u) +
              (b.position - b.precedingControl) * (3.0f * u * u);
  // Controls on their anchors make the derivative vanish at the ends; the chord still gives the
  // direction of travel there.
  if (d.SqrMagnitude() < 1e-12f) d = b.position - a.position;
  return d;
}

Vector3 BezierSpline::GetPoint(float t) const {
  const Transform* transform = GetTransform();
  if (points_.empty()) return transform->Position();
  // A single point makes no segment, so every t reads that point.
  if (SegmentCount() == 0) return transform->TransformPoint(points_.front().position);
  int segment;
  float u;
  Locate(t, segment, u);
  return transform->TransformPoint(LocalPoint(segment, u));
}

Vector3 BezierSpline::GetTangent(float t) const {
  const Transform* transform = GetTransform();
  if (SegmentCount() == 0) return transform->Forward();
  int segment;
  float u;
  Locate(t, segment, u);
  const Vector3 d = transform->TransformVector(LocalDerivative(segment, u));
  // A vector too short to normalise, as when both anchors and their controls coincide, gives way
  // to the object's forward axis.
  return d.SqrMagnitude() > 1e-12f ? d.Normalized() : transform->Forward();
}

Vector4 BezierSpline::GetExtraData(float t, const ExtraDataInterpolator& interpolate) const {
  if (points_.empty()) return {};
  if (SegmentCount() == 0) return points_.front().extraData;
  int segment;
  float u;
  Locate(t, segment, u);
  const Vector4& a = points_[static_cast<size_t>(segment)].extraData;
  const Vector4& b = points_[static_cast<size_t>((segment + 1) % Count())].extraData;
  return interpolate ? interpolate(a, b, u) : Vector4::LerpUnclamped(a, b, u);
}

void BezierSpline::Measure() const {
  const Matrix4x4 matrix = GetTransform()->LocalToWorldMatrix();
  // The matrix is compared as well as the flag, because the table holds world lengths, which
  // moving, turning or scaling the object can change. A spline that moves every frame is therefore
  // sampled again on the first length query after each move.
  if (measured_ && matrix == measuredMatrix_) return;
  measuredMatrix_ = matrix;
  measured_ = true;
  lengths_.clear();
  const int segments = SegmentCount();
  // The table stays empty here, and both readers take that as length zero.
  if (segments == 0) return;
  // Samples are even in t, not in distance: 3 segments make 192 steps and 193 entries, the first
  // of them 0.
  const int samples = segments * kSamplesPerSegment;
  lengths_.reserve(static_cast<size_t>(samples) + 1);
  float total = 0.0f;
  Vector3 previous = GetPoint(0.0f);
  lengths_.push_back(0.0f);
  for (int i = 1; i <= samples; ++i) {
    const Vector3 point = GetPoint(static_cast<float>(i) / static_cast<float>(samples));
    // A non-finite sample adds nothing; otherwise every later total could become NaN and spoil the
    // sorted order the binary search needs.
    const float step = IsFinite(point) && IsFinite(previous) ? Vector3::Distance(previous, point) : 0.0f;
    total += step;
    lengths_.push_back(total);
    previous = point;
  }
}

float BezierSpline::Length() const {
  Measure();
  return lengths_.empty() ? 0.0f : lengths_.back();
}

float BezierSpline::NormalizedTAtDistance(float distance) const {
  Measure();
  if (lengths_.size() < 2 || std::isnan(distance)) return 0.0f;
  const float total = lengths_.back();
  // Settling both ends first guarantees that the search below finds a larger entry and that i is
  // at least 1, as the first entry is 0.
  if (distance <= 0.0f || total <= 0.0f) return 0.0f;
  if (distance >= total) return 1.0f;
  const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  const size_t i = static_cast<size_t>(upper - lengths_.begin());  // lengths_[i-1] <= distance < lengths_[i]
  const float a = lengths_[i - 1];
  const float b = lengths_[i];
  const float fraction = b > a ? (distance - a) / (b - a) : 0.0f;
  const float samples = static_cast<float>(lengths_.size() - 1);
  // Treats the path between two samples as evenly covered. With one segment, a distance halfway
  // between entries 15 and 16 gives 15.5 / 64, about 0.242.
  return (static_cast<float>(i - 1) + fraction) / samples;
}

}  // namespace engine
