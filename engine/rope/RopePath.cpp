/*
 * Turns a rope's particles into a smooth curve that can be asked for a frame at any fraction of
 * its length. Section and Length first go through Refresh, which compares what the last build was
 * made from with the present state and calls Build only on a difference. Build fills four arrays
 * of equal length (samples, tangents, normals, arc lengths) with at least one entry each, and the
 * queries index them relying on that.
 */
#include "engine/rope/RopePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/rope/Rope.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

namespace {

// Build takes u = 0, 0.25, 0.5 and 0.75 in each segment and adds the last point once, so 10 points
// give 9 * 4 + 1 = 37 samples.
constexpr int kSamplesPerSegment = 4;
constexpr float kMerge = 1e-5f;

Vector3 Unit(const Vector3& v, const Vector3& fallback) {
  const float m = v.Magnitude();
  return m > 1e-12f ? v / m : fallback;
}

// A unit vector perpendicular to unit t, as close as possible to `preferred`.
Vector3 Perpendicular(const Vector3& t, const Vector3& preferred) {
  // Removing the part of `preferred` along t leaves the perpendicular part. If almost nothing is
  // left, the two were nearly parallel, and an axis well away from t takes its place.
  Vector3 n = preferred - t * Vector3::Dot(preferred, t);
  if (n.SqrMagnitude() < 1e-8f) {
    const Vector3 other = std::fabs(t.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    n = other - t * Vector3::Dot(other, t);
  }
  return Unit(n, Vector3::Forward());
}

// Centripetal Catmull-Rom between p1 and p2 at u in [0, 1] (Barry-Goldman pyramid).
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float u) {
  // The knot gap is the square root of the distance, so points 4 apart are 2 apart in t. The floor
  // keeps the divisors below above zero when two points coincide.
  auto knot = [](const Vector3& a, const Vector3& b) { return std::max(std::sqrt(Vector3::Distance(a, b)), 1e-4f); };
  const float t0 = 0, t1 = knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
  const float t = t1 + (t2 - t1) * u;
  const Vector3 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
  const Vector3 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
  const Vector3 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
  const Vector3 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
  const Vector3 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
  return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

}  // namespace

// Rebuilds only when the solver, blueprint, step count or particle count differs from the last
// build. The initial builtCount_ of -1 forces the first one. Positions changed without a solver
// step do not trigger a rebuild by themselves.
void RopePath::Refresh() {
  const Rope* rope = GetComponent<Rope>();
  const RopeSolver* solver = rope ? rope->Solver() : nullptr;
  const RopeBlueprint* blueprint = rope ? rope->Blueprint().get() : nullptr;
  const int count = rope ? (solver ? rope->ParticleCount() : (blueprint ? blueprint->ParticleCount() : 0)) : 0;
  const uint64_t step = solver ? solver->StepCount() : 0;
  if (builtCount_ >= 0 && solver == builtSolver_ && blueprint == builtBlueprint_ && step == builtStep_ &&
      count == builtCount_) {
    return;
  }
  builtSolver_ = solver;
  builtBlueprint_ = blueprint;
  builtStep_ = step;
  builtCount_ = count;

  points_.clear();
  auto keep = [&](const Vector3& p) {
    // The comparison is with the last point kept, not the last one seen, so a run of tiny gaps
    // still yields a point once it adds up to more than kMerge.
    if (points_.empty() || Vector3::Distance(points_.back(), p) > kMerge) points_.push_back(p);
  };
  if (solver) {
    // Solver space to world, then world to this object's space, since the particles are stored
    // relative to the solver.
    const Matrix4x4 toLocal = GetTransform()->WorldToLocalMatrix() * solver->GetTransform()->LocalToWorldMatrix();
    for (int index : rope->SolverIndices()) keep(toLocal.MultiplyPoint3x4(solver->SafePosition(index)));
  } else if (blueprint) {
    for (const Vector3& p : blueprint->positions) keep(p);
  }
  Build();
}

void RopePath::Build() {
  samples_.clear();
  tangents_.clear();
  normals_.clear();
  arc_.clear();
  const size_t n = points_.size();
  if (n < 2) {
    // One point or none: a finite frame, hanging down, facing forward.
    samples_.push_back(n == 1 ? points_[0] : Vector3::Zero());
    tangents_.push_back(Vector3::Down());
    normals_.push_back(Vector3::Forward());
    arc_.push_back(0);
    return;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const Vector3& p1 = points_[i];
    const Vector3& p2 = points_[i + 1];
    // The end segments lack an outer neighbour, so one is mirrored through the end point: with p1
    // at 0 and p2 at 1, p0 becomes -1.
    const Vector3 p0 = i > 0 ? points_[i - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = i + 2 < n ? points_[i + 2] : p2 * 2.0f - p1;
    for (int k = 0; k < kSamplesPerSegment; ++k) {
      samples_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / kSamplesPerSegment));
    }
  }
  samples_.push_back(points_.back());
  const size_t m = samples_.size();
  arc_.push_back(0);
  // Sums straight chords between samples, so the length is that of the sampled polyline. The
  // values never decrease, which the binary search in Section needs.
  for (size_t j = 1; j < m; ++j) arc_.push_back(arc_.back() + Vector3::Distance(samples_[j - 1], samples_[j]));
  const Vector3 overall = Unit(points_.back() - points_.front(), Vector3::Down());
  for (size_t j = 0; j < m; ++j) {
    // The difference spans both neighbours inside the curve and only one at its ends. Where it
    // vanishes, the previous tangent carries on.
    const Vector3 d = samples_[std::min(j + 1, m - 1)] - samples_[j > 0 ? j - 1 : 0];
    tangents_.push_back(Unit(d, j > 0 ? tangents_.back() : overall));
  }
  // Rotation-minimising frames by double reflection, starting from the local forward.
  normals_.push_back(Perpendicular(tangents_[0], Vector3::Forward()));
  for (size_t j = 0; j + 1 < m; ++j) {
    const Vector3 r = normals_[j];
    const Vector3 v1 = samples_[j + 1] - samples_[j];
    const float c1 = Vector3::Dot(v1, v1);
    Vector3 next = r;
    if (c1 > 1e-14f) {
      // The first reflection mirrors normal and tangent across the plane halfway between the
      // samples; the second turns the mirrored tangent onto the next one and takes the normal
      // along, so no twist is added.
      const Vector3 rL = r - v1 * (2 / c1 * Vector3::Dot(v1, r));
      const Vector3 tL = tangents_[j] - v1 * (2 / c1 * Vector3::Dot(v1, tangents_[j]));
      const Vector3 v2 = tangents_[j + 1] - tL;
      const float c2 = Vector3::Dot(v2, v2);
      next = c2 > 1e-14f ? rL - v2 * (2 / c2 * Vector3::Dot(v2, rL)) : rL;
    }
    // Projecting again stops rounding errors from tilting the normal along a long rope.
    normals_.push_back(Perpendicular(tangents_[j + 1], next));
  }
}

float RopePath::Length() {
  Refresh();
  return arc_.back();
}

RopeFrame RopePath::Section(float mu) {
  Refresh();
  if (!(mu >= 0)) mu = 0;  // NaN too
  if (mu > 1) mu = 1;
  const size_t m = samples_.size();
  size_t j = 0;
  float f = 0;
  if (m > 1) {
    const float at = mu * arc_.back();
    // Finds the samples around the wanted arc length. With arc_ = {0, 1, 3} and mu = 0.5, `at` is
    // 1.5, j becomes 1 and f is 0.5 / 2 = 0.25.
    j = static_cast<size_t>(std::upper_bound(arc_.begin(), arc_.end(), at) - arc_.begin());
    // At mu = 1 the search runs off the end; the cap at m - 2 picks the last interval, and f comes
    // out as 1.
    j = j == 0 ? 0 : std::min(j - 1, m - 2);
    const float span = arc_[j + 1] - arc_[j];
    f = span > 0 ? std::clamp((at - arc_[j]) / span, 0.0f, 1.0f) : 0;
  }
  const size_t k = std::min(j + 1, m - 1);
  RopeFrame frame;
  frame.position = Vector3::LerpUnclamped(samples_[j], samples_[k], f);
  frame.tangent = Unit(Vector3::LerpUnclamped(tangents_[j], tangents_[k], f), tangents_[j]);
  // A blend of two normals is not exactly perpendicular to the blended tangent, so it is projected
  // to keep the frame orthonormal.
  frame.normal = Perpendicular(frame.tangent, Vector3::LerpUnclamped(normals_[j], normals_[k], f));
  frame.binormal = Vector3::Cross(frame.tangent, frame.normal);
  return frame;
}

}  // namespace engine
