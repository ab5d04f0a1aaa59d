// The pure rules: the knot score over synthetic ropes and the plug-line test.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "engine/render/Plane.h"
#include "minigames/puzzle/NetKnots/KnotRules.h"

namespace {

using Brisko::NetKnotsGame::KnotScore;
using Brisko::NetKnotsGame::PlugLinesCross;
using engine::Vector3;
using engine::Vector4;

// Synthetic ropes of `count` particles each, side by side 1 m apart and 0.3 m between particles (beyond the threshold),
// stored one after another in one position array.
struct Ropes {
  std::vector<Vector4> positions;
  std::vector<std::vector<int>> indices;
  Ropes(int ropes, int count) {
    for (int r = 0; r < ropes; ++r) {
      indices.emplace_back();
      for (int i = 0; i < count; ++i) {
        indices.back().push_back(static_cast<int>(positions.size()));
        positions.emplace_back(static_cast<float>(r), -0.3f * static_cast<float>(i), 0, 0);
      }
    }
  }
  Vector4& At(int rope, int particle) { return positions[static_cast<size_t>(indices[rope][particle])]; }
  // Puts rope `other`'s particle at rope 0's particle in x-y, `dz` behind it (positive: far).
  void Cross(int other, int particle, float dz, int otherParticle = -1) {
    const Vector4 p = At(0, particle);
    At(other, otherParticle < 0 ? particle : otherParticle) = Vector4(p.x, p.y, p.z + dz, 0);
  }
  int Score(float threshold = 0.05f) const {
    std::vector<std::span<const int>> spans;
    for (const auto& list : indices) spans.emplace_back(list);
    return KnotScore(positions, spans, threshold);
  }
};

TEST(KnotScore, CrossingsWithRopeZeroMakeTheScore) {
  struct Case {
    const char* name;
    int ropes;
    std::vector<std::pair<int, float>> crossings;  // rope 0 particle, z of the other rope relative
    int score;
  };
  const Case cases[] = {
      {"two ropes, one crossing", 2, {{10, 0.1f}}, 1},
      {"three ropes, one crossing", 3, {{10, 0.1f}}, 1},
      {"four ropes, one crossing", 4, {{10, 0.1f}}, 2},
      {"alternating far near far near", 2, {{4, 0.1f}, {10, -0.1f}, {16, 0.1f}, {22, -0.1f}}, 4},
      {"four on the far side", 2, {{4, 0.1f}, {10, 0.1f}, {16, 0.1f}, {22, 0.1f}}, 2},
      {"none", 3, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ropes ropes(c.ropes, 30);
    for (auto [particle, dz] : c.crossings) ropes.Cross(1, particle, dz);
    EXPECT_EQ(ropes.Score(), c.score);
  }
}

TEST(KnotScore, NeighbouringCrossingsCountOnce) {
  Ropes ropes(2, 30);
  ropes.Cross(1, 10, 0.1f);
  ropes.Cross(1, 11, -0.1f);
  ropes.Cross(1, 12, 0.1f);
  EXPECT_EQ(ropes.Score(), 1);
}

TEST(KnotScore, OnlyCrossingsWithRopeZeroCount) {
  Ropes ropes(3, 30);
  const Vector4 p = ropes.At(1, 10);
  ropes.At(2, 10) = Vector4(p.x, p.y, 0.1f, 0);
  EXPECT_EQ(ropes.Score(), 0);
}

TEST(KnotScore, TheThresholdIsASquaredDistance) {
  for (auto [squared, counted] : {std::pair{0.04f, true}, std::pair{0.053f, false}}) {
    SCOPED_TRACE(squared);
    Ropes ropes(2, 30);
    const Vector4 p = ropes.At(0, 10);
    ropes.At(1, 10) = Vector4(p.x + std::sqrt(squared), p.y, 0.1f, 0);
    EXPECT_EQ(ropes.Score(), counted ? 1 : 0);
  }
}

TEST(KnotScore, ShortRopeZeroAndFarIndicesScoreZero) {
  Ropes shortRope(2, 30);
  shortRope.indices[0].resize(2);
  shortRope.Cross(1, 1, 0.1f);
  shortRope.Cross(1, 0, 0.1f, 2);
  EXPECT_EQ(shortRope.Score(), 0);

  // Rope 1's match sits six indices away: outside the window of i - 5 .. i + 4.
  Ropes far(2, 30);
  far.Cross(1, 10, 0.1f, 16);
  EXPECT_EQ(far.Score(), 0);
  Ropes near(2, 30);
  near.Cross(1, 10, 0.1f, 14);
  EXPECT_EQ(near.Score(), 1);
}

TEST(PlugLines, ExactlyOneNegativeSideCrosses) {
  struct Case {
    const char* name;
    Vector3 c, d;
    bool crosses;
  };
  // The first line runs from a plug at (0, 0) up to its start at (0, 3).
  const Vector3 a(0, 0, 0), b(0, 3, 0);
  const Case cases[] = {
      {"straddling", {1, 0, 0}, {-1, 3, 0}, true},
      {"not straddling", {-1, 0, 0}, {-1, 3, 0}, false},
      {"zero cross product is not negative", {-1, 0, 0}, {0, 5, 0}, false},
      {"both negative", {1, 0, 0}, {2, 3, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlugLinesCross(a, b, c.c, c.d), c.crosses);
  }
}

TEST(PlaneRaycast, SignedDistanceAndParallelRays) {
  const engine::Plane plane(Vector3(0, 0, -1), Vector3(0, 0.2f, 0));
  float enter = 7;
  EXPECT_TRUE(plane.Raycast(engine::Ray({0, 1, -5}, {0, 0, 1}), enter));
  EXPECT_FLOAT_EQ(enter, 5);
  EXPECT_TRUE(plane.Raycast(engine::Ray({0, 1, -5}, {0, 0, -1}), enter));
  EXPECT_FLOAT_EQ(enter, -5);
  EXPECT_FALSE(plane.Raycast(engine::Ray({0, 1, -5}, {1, 0, 0}), enter));
  EXPECT_EQ(enter, 0);
}

}  // namespace
