#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

// A seeded stream of random values that is bit-for-bit reproducible on every platform and
// compiler: the generator (PCG32) and every mapping to floats, ints and shapes are our own, and
// the shape samplers decide acceptance in integer arithmetic.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) { Seed(seed); }

  // Restarts the built-in generator. A replaced source (SetSource) stays in place.
  void Seed(std::uint64_t seed);

  // 32 random bits: from the source set by SetSource if any, otherwise from the built-in generator.
  std::uint32_t NextUInt();

  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform in the closed range between a and b (either order); a when they are equal.
  float Range(float a, float b);
  // Uniform in [a, b); a when b <= a. Works across the whole int range.
  int Range(int a, int b);

  // Uniform over the disc / ball of radius 1 (boundary included), and over the sphere's surface.
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  // Uniform over all rotations.
  Quaternion RotationUniform();

  // Random version-4 identifier, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hex, drawn
  // from this stream so seeded runs reproduce it. Allocates; not meant for per-frame use.
  std::string Guid();

  // Replaces the bit source (for scripting values in tests); an empty function restores the
  // built-in generator, which continues from where it was.
  void SetSource(std::function<std::uint32_t()> source) { source_ = std::move(source); }

 private:
  std::uint32_t NextPcg();
  // An odd integer in [-kSteps, kSteps]; divided by kSteps it is a coordinate in [-1, 1] that is
  // never exactly 0, so sampled vectors can always be normalised.
  std::int64_t NextSignedSteps();

  std::uint64_t state_ = 0;
  std::function<std::uint32_t()> source_;
};

}  // namespace engine
