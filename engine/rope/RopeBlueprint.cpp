/*
 * Builds rope rest shapes from points and checks them before use. Straight hands its two ends to
 * Through, which spaces the particles by arc length, and a shared helper then fills in masses,
 * radii, phases and links. The builders don't report bad input; they return a blueprint that may
 * be faulty, and Validate names its first fault.
 */
#include "engine/rope/RopeBlueprint.h"

#include <cmath>

namespace engine {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Fills every per-particle array but the positions, and links neighbours at their distance.
void Complete(RopeBlueprint& bp, float radius, float massPerParticle) {
  // A mass of 0.05 gives an inverse mass of 20, and 0 gives 0, which pins the particle. A negative
  // or NaN mass gives -1, which Validate refuses.
  const size_t n = bp.positions.size();
  // A massless particle cannot move; a zero or negative mass is left for Validate to name.
  const float invMass = massPerParticle > 0 ? 1.0f / massPerParticle : (massPerParticle == 0 ? 0.0f : -1.0f);
  bp.invMasses.assign(n, invMass);
  bp.radii.assign(n, radius);
  bp.phases.assign(n, 0);
  bp.elements.clear();
  // Written as k + 1 < n because n is unsigned: n - 1 would wrap around to a huge value for an
  // empty rope.
  for (size_t k = 0; k + 1 < n; ++k) {
    bp.elements.push_back({static_cast<int>(k), static_cast<int>(k + 1),
                           Vector3::Distance(bp.positions[k], bp.positions[k + 1])});
  }
}

}  // namespace

// Adds up the straight links, so a rope that cuts a corner is shorter than its polyline. Two
// particles on the path (0,0), (1,0), (1,1) give about 1.41, not 2.
float RopeBlueprint::RestLength() const {
  float sum = 0;
  for (const RopeElement& e : elements) sum += e.restLength;
  return sum;
}

RopeBlueprint RopeBlueprint::Straight(const Vector3& from, const Vector3& to, int particleCount, float radius,
                                      float massPerParticle) {
  const Vector3 points[] = {from, to};
  return Through(points, particleCount, radius, massPerParticle);
}

RopeBlueprint RopeBlueprint::Through(std::span<const Vector3> points, int particleCount, float radius,
                                     float massPerParticle) {
  RopeBlueprint bp;
  // The empty blueprint returned here fails Validate for having fewer than 2 particles.
  if (particleCount < 1 || points.empty()) return bp;
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
  bp.positions.reserve(static_cast<size_t>(particleCount));
  size_t segment = 0;
  float segmentStart = 0;  // arc length at points[segment]
  for (int k = 0; k < particleCount; ++k) {
    // A polyline of length 10 with 5 particles gives 0, 2.5, 5, 7.5 and 10. A single particle sits
    // at 0, which also avoids dividing by zero.
    const float s = particleCount > 1 ? total * static_cast<float>(k) / static_cast<float>(particleCount - 1) : 0;
    // Since s never decreases, the search goes on from the last segment. With points at 0, 4 and
    // 10 on a line, s = 5 moves to the second segment, which starts at 4, and t becomes 1/6. The
    // size check keeps segment + 1 a valid point.
    while (segment + 2 < points.size() && segmentStart + Vector3::Distance(points[segment], points[segment + 1]) < s) {
      segmentStart += Vector3::Distance(points[segment], points[segment + 1]);
      ++segment;
    }
    // One point has no segment to interpolate on, so the particles all land on it.
    if (points.size() == 1) {
      bp.positions.push_back(points[0]);
      continue;
    }
    const float length = Vector3::Distance(points[segment], points[segment + 1]);
    const float t = length > 0 ? (s - segmentStart) / length : 0;
    bp.positions.push_back(Vector3::LerpUnclamped(points[segment], points[segment + 1], t < 0 ? 0 : (t > 1 ? 1 : t)));
  }
  // Puts the last particle exactly on the end point, whatever rounding built up in the arc length.
  if (particleCount > 1) bp.positions.back() = points.back();
  Complete(bp, radius, massPerParticle);
  return bp;
}

std::string RopeBlueprint::Validate() const {
  const size_t n = positions.size();
  if (n < 2) return "a rope needs at least 2 particles, this one has " + std::to_string(n);
  // The sizes are settled before the loops below, which index all these arrays up to n.
  if (invMasses.size() != n || radii.size() != n || phases.size() != n) {
    return "the per-particle arrays must all hold " + std::to_string(n) + " values";
  }
  if (elements.size() != n - 1) {
    return "a rope of " + std::to_string(n) + " particles needs " + std::to_string(n - 1) + " elements";
  }
  for (size_t k = 0; k < n; ++k) {
    const std::string at = " at particle " + std::to_string(k);
    if (!Finite(positions[k])) return "non-finite position" + at;
    if (!std::isfinite(radii[k]) || radii[k] < 0) return "negative or non-finite radius" + at;
    if (!std::isfinite(invMasses[k]) || invMasses[k] < 0) return "negative or non-finite mass" + at;
  }
  for (size_t k = 0; k + 1 < n; ++k) {
    const RopeElement& e = elements[k];
    const std::string at = " at element " + std::to_string(k);
    if (e.particle1 != static_cast<int>(k) || e.particle2 != static_cast<int>(k + 1)) {
      return "elements must link consecutive particles in rope order" + at;
    }
    if (!std::isfinite(e.restLength) || e.restLength <= 0) return "coincident neighbours (zero rest length)" + at;
    // Checked apart from the rest length because the fields can be edited independently, so a good
    // rest length may go with coinciding positions.
    if (Vector3::Distance(positions[k], positions[k + 1]) <= 1e-6f) return "coincident neighbours (zero rest length)" + at;
  }
  return {};
}

}  // namespace engine
