/*
 * Provides an axis-aligned box for containment and overlap tests, for growing around points or
 * other boxes, and for carrying through a matrix.
 */
#pragma once

#include <cmath>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// An axis-aligned box by centre and half-size (extents are never negative).
struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size)
      : center(center_), extents(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f) {}

  // Corners given in swapped order yield the same box, because the constructor takes the absolute
  // size.
  static Bounds MinMax(const Vector3& min, const Vector3& max) { return Bounds((min + max) * 0.5f, max - min); }

  Vector3 Size() const { return extents * 2.0f; }
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }

  bool Contains(const Vector3& p) const {
    const Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Comparisons are inclusive, so boxes that merely share a face intersect.
  bool Intersects(const Bounds& o) const {
    const Vector3 a = Min(), b = Max(), c = o.Min(), d = o.Max();
    return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
  }
  void Encapsulate(const Vector3& p) { *this = MinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
  void Encapsulate(const Bounds& b) {
    *this = MinMax(Vector3::Min(Min(), b.Min()), Vector3::Max(Max(), b.Max()));
  }

  // The box around this one carried through an affine matrix (a world box of a local one).
  Bounds Transformed(const Matrix4x4& m) const {
    const Vector3 c = m.MultiplyPoint3x4(center);
    Vector3 e;
    for (int row = 0; row < 3; ++row) {
      // Absolute values give the furthest reach of any corner along this axis without transforming
      // all eight. A quarter turn about z takes extents (1, 2, 3) to (2, 1, 3).
      e[row] = std::fabs(m(row, 0)) * extents.x + std::fabs(m(row, 1)) * extents.y + std::fabs(m(row, 2)) * extents.z;
    }
    Bounds out;
    // Assigned directly, since the constructor expects a full size and would halve the extents.
    out.center = c;
    out.extents = e;
    return out;
  }

  friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
};

}  // namespace engine
