#pragma once

#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline of camera-facing width. Points are in world space, or in the object's space when
// useWorldSpace is off.
//   line->SetPositionCount(2); line->SetPosition(0, a); line->SetPosition(1, b);
class LineRenderer : public Renderer {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Negative counts are logged and read as 0. New points start at the origin.
  void SetPositionCount(int count);
  // An index outside the points, or a non-finite point, is logged and changes nothing.
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  // Replaces every point (the count follows); refused, logged, when any point is not finite.
  void SetPositions(const std::vector<Vector3>& positions);
  const std::vector<Vector3>& Positions() const { return positions_; }
  // Room for `n` points, so that growing the line up to that count allocates nothing.
  void ReservePositions(int n) { positions_.reserve(static_cast<size_t>(n > 0 ? n : 0)); }
  // The width a fraction t along the line, widths lerped and multiplied.
  float WidthAt(float t) const;

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;

 private:
  std::vector<Vector3> positions_;
};

// Leaves a fading ribbon behind its moving object. After late update each frame it adds the
// object's world position when it moved at least minVertexDistance from the last point, and drops
// points older than `time` seconds.
class TrailRenderer : public Renderer {
 public:
  // Points kept at most; older ones go first.
  static constexpr int maxPoints = 512;

  float time = 5.0f;
  float minVertexDistance = 0.1f;
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
  // Off: no new points; the trail already drawn fades on.
  bool emitting = true;

  struct Point {
    Vector3 position;
    float birth = 0.0f;
  };
  const std::vector<Point>& Points() const { return points_; }
  int PositionCount() const { return static_cast<int>(points_.size()); }
  void Clear() { points_.clear(); }
  // Called by the render registry after late update.
  void Sample(float now);

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void OnEnable() override;
  void OnDisable() override;
  ~TrailRenderer() override;

 private:
  std::vector<Point> points_;
};

}  // namespace engine
