#include "engine/core/random/RandomStream.h"

#include <cmath>

namespace engine {
namespace {

// Stream selector of the generator. 54 matches the published PCG32 demo, so the raw output can be
// checked against its known values.
constexpr std::uint64_t kIncrement = (54u << 1) | 1u;
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;

// Resolution of Value() and of the shape samplers: 24 bits, all a float mantissa holds.
constexpr std::int64_t kSteps = (1 << 24) - 1;
constexpr std::int64_t kStepsSquared = kSteps * kSteps;

// Rejection sampling draws again when a candidate falls outside the shape. A scripted source
// could reject forever, so after this many tries the last candidate is pulled onto the shape.
constexpr int kMaxAttempts = 64;

float StepsToUnit(std::int64_t steps) { return static_cast<float>(steps) / static_cast<float>(kSteps); }

// Component of a vector divided by its length, computed in double (one division, correctly rounded,
// so no platform can compute it differently).
float Normalised(std::int64_t component, double length) {
  return static_cast<float>(static_cast<double>(component) / length);
}

}  // namespace

void RandomStream::Seed(std::uint64_t seed) {
  state_ = 0;
  NextPcg();
  state_ += seed;
  NextPcg();
}

std::uint32_t RandomStream::NextPcg() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t RandomStream::NextUInt() { return source_ ? source_() : NextPcg(); }

std::int64_t RandomStream::NextSignedSteps() { return 2 * static_cast<std::int64_t>(NextUInt() >> 8) - kSteps; }

float RandomStream::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>(kSteps); }

float RandomStream::Range(float a, float b) {
  const float t = Value();
  // Each float product is exact in double, so this is rounded once and cannot differ with or
  // without fused multiply-add. t == 0 gives a and t == 1 gives b exactly.
  const double mixed = static_cast<double>(a) * (1.0f - t) + static_cast<double>(b) * t;
  const float lo = a < b ? a : b;
  const float hi = a < b ? b : a;
  return Mathf::Clamp(static_cast<float>(mixed), lo, hi);
}

int RandomStream::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Multiply-shift instead of modulo: one draw per call, bias at most span / 2^32.
  const std::uint64_t offset = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32u;
  return static_cast<int>(a + static_cast<std::int64_t>(offset));
}

Vector2 RandomStream::InsideUnitCircle() {
  std::int64_t x = 0, y = 0;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    x = NextSignedSteps();
    y = NextSignedSteps();
    if (x * x + y * y <= kStepsSquared) return {StepsToUnit(x), StepsToUnit(y)};
  }
  const double length = std::sqrt(static_cast<double>(x * x + y * y));
  return {Normalised(x, length), Normalised(y, length)};
}

Vector3 RandomStream::InsideUnitSphere() {
  std::int64_t x = 0, y = 0, z = 0;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    x = NextSignedSteps();
    y = NextSignedSteps();
    z = NextSignedSteps();
    if (x * x + y * y + z * z <= kStepsSquared) return {StepsToUnit(x), StepsToUnit(y), StepsToUnit(z)};
  }
  const double length = std::sqrt(static_cast<double>(x * x + y * y + z * z));
  return {Normalised(x, length), Normalised(y, length), Normalised(z, length)};
}

Vector3 RandomStream::OnUnitSphere() {
  // A uniform point in the ball, pushed out to the surface, is uniform on the surface.
  std::int64_t x = 0, y = 0, z = 0;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    x = NextSignedSteps();
    y = NextSignedSteps();
    z = NextSignedSteps();
    if (x * x + y * y + z * z <= kStepsSquared) break;
  }
  const double length = std::sqrt(static_cast<double>(x * x + y * y + z * z));
  return {Normalised(x, length), Normalised(y, length), Normalised(z, length)};
}

Quaternion RandomStream::RotationUniform() {
  // Uniform on the unit 3-sphere of quaternions is uniform over rotations.
  std::int64_t x = 0, y = 0, z = 0, w = 0;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    x = NextSignedSteps();
    y = NextSignedSteps();
    z = NextSignedSteps();
    w = NextSignedSteps();
    if (x * x + y * y + z * z + w * w <= kStepsSquared) break;
  }
  const double length = std::sqrt(static_cast<double>(x * x + y * y + z * z + w * w));
  return {Normalised(x, length), Normalised(y, length), Normalised(z, length), Normalised(w, length)};
}

std::string RandomStream::Guid() {
  std::uint8_t bytes[16];
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t bits = NextUInt();
    for (int j = 0; j < 4; ++j) bytes[i * 4 + j] = static_cast<std::uint8_t>(bits >> (24 - 8 * j));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant

  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 0x0f]);
  }
  return text;
}

}  // namespace engine
