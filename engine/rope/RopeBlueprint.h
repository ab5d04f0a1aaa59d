#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/rope/RopeElement.h"

namespace engine {

// The rest shape of a rope, in rope order: a value shared by ropes as
// std::shared_ptr<const RopeBlueprint> and copied to edit, so a shared one never changes.
struct RopeBlueprint {
  std::vector<Vector3> positions;  // rest shape, in the rope object's local space
  std::vector<float> invMasses;    // 0 pins the particle
  std::vector<float> radii;
  std::vector<int> phases;         // collision group: only particles of different phases collide
  std::vector<RopeElement> elements;  // (k, k + 1) for every k, in rope order

  int ParticleCount() const { return static_cast<int>(positions.size()); }
  float RestLength() const;

  // Evenly spaced particles on the segment, phase 0.
  static RopeBlueprint Straight(const Vector3& from, const Vector3& to, int particleCount, float radius,
                                float massPerParticle);
  // Evenly spaced by arc length along the polyline through `points`.
  static RopeBlueprint Through(std::span<const Vector3> points, int particleCount, float radius,
                               float massPerParticle);

  // The first fault as text, or empty when the blueprint is sound.
  std::string Validate() const;
};

}  // namespace engine
