/*
 * Finds rope elements that come near each other and pushes overlapping ones apart, treating each
 * element as a capsule between two particles. Gather must run first: it copies the elements, boxes
 * them and keeps the near pairs from a sweep along one axis. Solve then works through those pairs
 * on the current positions, and uses the previous positions to tell which side each element came
 * from. Pairs name elements by their place in the gathered list, so they hold only until the next
 * Gather.
 */
#include "engine/rope/RopeContacts.h"

#include <algorithm>
#include <cmath>

#include "engine/rope/Rope.h"

namespace engine {

namespace {

Vector3 Xyz(const Vector4& v) { return {v.x, v.y, v.z}; }

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Parameters (s, t) of the closest points of segments p1-p2 and q1-q2.
void ClosestParameters(const Vector3& p1, const Vector3& p2, const Vector3& q1, const Vector3& q2, float& s,
                       float& t) {
  const Vector3 d1 = p2 - p1, d2 = q2 - q1, r = p1 - q1;
  const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  constexpr float kTiny = 1e-12f;
  // Squared lengths this small mean that the segment is really a point, and dividing by them would
  // blow up.
  if (a <= kTiny && e <= kTiny) {
    s = t = 0;
    return;
  }
  if (a <= kTiny) {
    s = 0;
    t = Clamp01(f / e);
    return;
  }
  const float c = Vector3::Dot(d1, r);
  if (e <= kTiny) {
    t = 0;
    s = Clamp01(-c / a);
    return;
  }
  const float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
  // Parallel segments: any s will do; the middle keeps the push even along the overlap.
  s = denom > kTiny * a * e ? Clamp01((b * f - c * e) / denom) : 0.5f;
  // This t is best for the chosen s but may lie off the segment. Then t is clamped and s is worked
  // out again for that end. For (0,0)-(4,0) against (1,1)-(1,3), s is 0.25 and t is -0.5, so t
  // becomes 0 and s stays 0.25.
  t = (b * s + f) / e;
  if (t < 0) {
    t = 0;
    s = Clamp01(-c / a);
  } else if (t > 1) {
    t = 1;
    s = Clamp01((b - c) / a);
  }
}

}  // namespace

// Sweep and prune: the elements are sorted by where their boxes begin on the axis with the widest
// spread, then each is compared with those that begin before it ends.
void RopeContacts::Gather(std::span<Rope* const> ropes, std::span<const Vector4> positions,
                          std::span<const float> radii, std::span<const int> phases) {
  elements_.clear();
  for (const Rope* rope : ropes) {
    for (const RopeElement& e : rope->Elements()) elements_.push_back(e);
  }
  const size_t n = elements_.size();
  boxes_.resize(n);
  pairs_.clear();
  // Room for more near pairs than capsules this thin can have, so steady play never grows it.
  if (pairs_.capacity() < 16 * n) pairs_.reserve(16 * n);
  if (n < 2) {
    // With no order left, the next call that has enough elements starts again from index order.
    order_.clear();
    return;
  }
  // A box holds its capsule and the way its particles may still move in this substep's passes.
  float lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};
  for (size_t i = 0; i < n; ++i) {
    const Vector4& a = positions[static_cast<size_t>(elements_[i].particle1)];
    const Vector4& b = positions[static_cast<size_t>(elements_[i].particle2)];
    const float r = std::max(radii[static_cast<size_t>(elements_[i].particle1)],
                             radii[static_cast<size_t>(elements_[i].particle2)]);
    // The larger end radius covers the whole capsule, and half as much again is room for movement:
    // a radius of 0.02 pads by 0.03.
    const float pad = r * 1.5f;
    Box& box = boxes_[i];
    for (int k = 0; k < 3; ++k) {
      box.min[k] = std::min(a[k], b[k]) - pad;
      box.max[k] = std::max(a[k], b[k]) + pad;
      const float centre = 0.5f * (a[k] + b[k]);
      lo[k] = std::min(lo[k], centre);
      hi[k] = std::max(hi[k], centre);
    }
  }
  int axis = 0;
  // The axis along which the centres spread furthest separates the boxes best and so leaves the
  // fewest comparisons.
  for (int k = 1; k < 3; ++k) {
    if (hi[k] - lo[k] > hi[axis] - lo[axis]) axis = k;
  }
  // The order from the last call is only a useful start if it still lists every element once and
  // was sorted on the same axis.
  if (order_.size() != n || axis != axis_) {
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) order_[i] = static_cast<int>(i);
    axis_ = axis;
  }
  // Insertion sort: the order changes little from one substep to the next.
  for (size_t i = 1; i < n; ++i) {
    const int item = order_[i];
    const float key = boxes_[static_cast<size_t>(item)].min[axis_];
    size_t j = i;
    while (j > 0 && boxes_[static_cast<size_t>(order_[j - 1])].min[axis_] > key) {
      order_[j] = order_[j - 1];
      --j;
    }
    order_[j] = item;
  }
  const int other1 = (axis_ + 1) % 3, other2 = (axis_ + 2) % 3;
  auto phase = [&](int particle) { return phases[static_cast<size_t>(particle)]; };
  for (size_t i = 0; i < n; ++i) {
    const int ia = order_[i];
    const Box& a = boxes_[static_cast<size_t>(ia)];
    const RopeElement& ea = elements_[static_cast<size_t>(ia)];
    for (size_t j = i + 1; j < n; ++j) {
      const int ib = order_[j];
      const Box& b = boxes_[static_cast<size_t>(ib)];
      // The boxes are sorted by their minimum on this axis, so once one begins past the end of a,
      // the later ones do too. The other two axes are unsorted and can only skip a single box.
      if (b.min[axis_] > a.max[axis_]) break;
      if (b.min[other1] > a.max[other1] || a.min[other1] > b.max[other1]) continue;
      if (b.min[other2] > a.max[other2] || a.min[other2] > b.max[other2]) continue;
      // Neighbouring elements of a rope share a particle and with it a phase, so the test below
      // also keeps a rope's own joints from pushing apart.
      const RopeElement& eb = elements_[static_cast<size_t>(ib)];
      // Particles of one phase never collide, so any shared phase between the two ends excludes the pair.
      if (phase(ea.particle1) == phase(eb.particle1) || phase(ea.particle1) == phase(eb.particle2) ||
          phase(ea.particle2) == phase(eb.particle1) || phase(ea.particle2) == phase(eb.particle2)) {
        continue;
      }
      // A fixed order inside the pair keeps the passes deterministic whatever the sort did.
      pairs_.emplace_back(std::min(ia, ib), std::max(ia, ib));
    }
  }
  // Solve moves particles pair by pair, and each push affects the next, so the result depends on
  // this order. Sorting by element index removes any trace of the sweep order.
  std::sort(pairs_.begin(), pairs_.end());
}

// Each pair sees the positions left by the pairs before it, so one pass may not clear every
// overlap in a crowded spot.
void RopeContacts::Solve(std::span<Vector4> positions, std::span<const Vector4> previous,
                         std::span<const float> invMasses, std::span<const float> radii) const {
  for (const auto& [ia, ib] : pairs_) {
    const RopeElement& ea = elements_[static_cast<size_t>(ia)];
    const RopeElement& eb = elements_[static_cast<size_t>(ib)];
    const size_t a1 = static_cast<size_t>(ea.particle1), a2 = static_cast<size_t>(ea.particle2);
    const size_t b1 = static_cast<size_t>(eb.particle1), b2 = static_cast<size_t>(eb.particle2);
    const Vector3 pa1 = Xyz(positions[a1]), pa2 = Xyz(positions[a2]);
    const Vector3 pb1 = Xyz(positions[b1]), pb2 = Xyz(positions[b2]);
    float s, t;
    ClosestParameters(pa1, pa2, pb1, pb2, s, t);
    const Vector3 onA = Vector3::LerpUnclamped(pa1, pa2, s), onB = Vector3::LerpUnclamped(pb1, pb2, t);
    // The radius is blended along each element: ends of 0.02 and 0.04 give 0.03 at the middle.
    const float reach = (radii[a1] + (radii[a2] - radii[a1]) * s) + (radii[b1] + (radii[b2] - radii[b1]) * t);
    const Vector3 d = onA - onB;
    const float distSq = d.SqrMagnitude();
    if (distSq >= reach * reach) continue;
    const float dist = std::sqrt(distSq);
    // The gap between the same two spots at the previous positions, pointing from B to A.
    const Vector3 before = Vector3::LerpUnclamped(Xyz(previous[a1]), Xyz(previous[a2]), s) -
                           Vector3::LerpUnclamped(Xyz(previous[b1]), Xyz(previous[b2]), t);
    const float beforeLength = before.Magnitude();
    Vector3 normal;
    float separation;
    constexpr float kTiny = 1e-6f;
    // The usual case: A is still on the side of B it came from, or there is no earlier direction
    // to compare with.
    if (dist > kTiny && (beforeLength <= kTiny || Vector3::Dot(d, before) >= 0)) {
      normal = d / dist;
      separation = dist;
    } else if (beforeLength > kTiny) {
      // Coincident or crossed over within the substep: push back to the side they came from.
      normal = before / beforeLength;
      // Negative when the elements have passed through each other. With a reach of 0.04 and a
      // separation of -0.01, the push has to cover 0.05.
      separation = Vector3::Dot(d, normal);
    } else {
      // Neither the present nor the earlier gap gives a direction, so one at right angles to both
      // elements is used. Parallel elements have no such cross product and take any perpendicular
      // of A.
      normal = Vector3::Cross(pa2 - pa1, pb2 - pb1);
      const float m = normal.Magnitude();
      normal = m > kTiny ? normal / m : Vector3::AnyPerpendicular((pa2 - pa1).Normalized());
      // Catches a normal that still has no length, as an element without length can leave.
      if (normal.SqrMagnitude() < 0.5f) normal = Vector3::Forward();
      separation = Vector3::Dot(d, normal);
    }
    // Each end moves by its inverse mass times its closeness to the contact. With inverse masses
    // of 1 and s = t = 0.5, w is 1 and each particle moves half the overlap, so both sides
    // together close it fully.
    const float wa1 = invMasses[a1] * (1 - s), wa2 = invMasses[a2] * s;
    const float wb1 = invMasses[b1] * (1 - t), wb2 = invMasses[b2] * t;
    const float w = wa1 * (1 - s) + wa2 * s + wb1 * (1 - t) + wb2 * t;
    // Zero when the ends that carry the contact are all pinned; nothing can move, and the division
    // below would fail.
    if (!(w > 0)) continue;
    const float lambda = (reach - separation) / w;
    const Vector3 push = normal * lambda;
    auto move = [&](size_t i, const Vector3& by) {
      positions[i].x += by.x;
      positions[i].y += by.y;
      positions[i].z += by.z;
    };
    move(a1, push * wa1);
    move(a2, push * wa2);
    move(b1, push * -wb1);
    move(b2, push * -wb2);
  }
}

}  // namespace engine
