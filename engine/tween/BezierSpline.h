#pragma once

#include <functional>
#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/object/Component.h"

namespace engine {

// One anchor of a spline, in the spline object's local space. The two controls are positions (not
// offsets); a control on its anchor makes that side of the segment straight.
struct BezierPoint {
  Vector3 position;
  Vector3 precedingControl;
  Vector3 followingControl;
  Vector4 extraData;  // four numbers the game interpolates itself (a rotation, a width, ...)
};

// Blends two extra-data records; t may leave [0, 1] when the caller wants it to.
using ExtraDataInterpolator = std::function<Vector4(const Vector4&, const Vector4&, float)>;

// A chain of cubic Bezier segments. A normalised t in [0, 1] gives each segment an equal share
// (segment i covers [i/n, (i+1)/n]); the "Uniform" and "AtDistance" forms go by arc length.
class BezierSpline : public Component {
 public:
  int Count() const { return static_cast<int>(points_.size()); }
  const BezierPoint& Point(int index) const { return points_.at(static_cast<size_t>(index)); }
  const std::vector<BezierPoint>& Points() const { return points_; }
  bool Loop() const { return loop_; }
  // A looped spline has a closing segment from the last point back to the first.
  void SetLoop(bool loop);

  // Appends an anchor whose controls sit on it (straight segments until handles are set).
  int AddPoint(const Vector3& localPosition, const Vector4& extraData = {});
  void InsertPoint(int index, const BezierPoint& point);
  void SetPoint(int index, const BezierPoint& point);
  void RemovePoint(int index);
  void SetPoints(std::vector<BezierPoint> points);
  void Clear();
  // Smooth handles through every anchor (Catmull-Rom like); smoothness 0 gives straight segments.
  void AutoConstructHandles(float smoothness = 1.0f);

  // World-space point and unit tangent at normalised t (clamped; NaN reads 0). With no point:
  // the object's position and its forward axis.
  Vector3 GetPoint(float t) const;
  Vector3 GetTangent(float t) const;
  // Extra data at t, blended between the two anchors of the segment by the local parameter;
  // without an interpolator, a straight component-wise blend.
  Vector4 GetExtraData(float t, const ExtraDataInterpolator& interpolate = nullptr) const;

  // World-space length (sampled; re-measured after edits or when the object moved).
  float Length() const;
  // Normalised t at which the path has covered `distance` world units (clamped to the ends).
  float NormalizedTAtDistance(float distance) const;
  // Point and tangent at the fraction `u` of the length: constant speed as u goes evenly.
  Vector3 GetPointUniform(float u) const { return GetPoint(NormalizedTAtDistance(u * Length())); }
  Vector3 GetTangentUniform(float u) const { return GetTangent(NormalizedTAtDistance(u * Length())); }
  Vector3 GetPointAtDistance(float distance) const { return GetPoint(NormalizedTAtDistance(distance)); }

 private:
  int SegmentCount() const;
  // Segment index and its local parameter for normalised t.
  void Locate(float t, int& segment, float& local) const;
  Vector3 LocalPoint(int segment, float local) const;
  Vector3 LocalDerivative(int segment, float local) const;
  void Measure() const;

  std::vector<BezierPoint> points_;
  bool loop_ = false;

  // Arc-length table: cumulative world length at evenly spaced normalised t.
  mutable std::vector<float> lengths_;
  mutable Matrix4x4 measuredMatrix_;
  mutable bool measured_ = false;
};

}  // namespace engine
