/*
 * Tests the random stream at two levels. Scripted bit sources feed chosen 32-bit values through
 * the mappings to pin exact results at the edges, while fixed seeds drive large samples whose
 * counts are held against the expected distribution. One test pins the raw generator output that
 * the seeded tests build on. A scripted source stays in place until another SetSource call, so
 * tests that use both pass an empty function before going back to the generator.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random/RandomStream.h"

namespace engine {
namespace {

// Pearson's statistic against equal expected counts. All tests use fixed seeds, so the bounds
// below are not flaky; they sit far above the 99.99th percentile for their degrees of freedom and
// still catch a skewed mapping.
double ChiSquare(const std::vector<int>& counts) {
  // Needs at least one bin and one sample, or the divisions are by zero. For counts 60 and 40 the
  // expected count is 50 and the result is (100 + 100) / 50 = 4.
  double total = 0.0;
  for (int c : counts) total += c;
  const double expected = total / static_cast<double>(counts.size());
  double chi = 0.0;
  for (int c : counts) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

// Maps a value in [0, 1] to a bin. Exactly 1 would land one past the end, so Bin(1.0f, 10) is
// pulled from 10 back to 9.
int Bin(float unit, int bins) {
  const int bin = static_cast<int>(unit * static_cast<float>(bins));
  return bin < 0 ? 0 : (bin >= bins ? bins - 1 : bin);
}

// A source that replays the given values, then repeats the last one.
std::function<std::uint32_t()> Scripted(std::vector<std::uint32_t> values) {
  // The position lives behind a shared pointer because the lambda's own captures are const, and so
  // that copies of the std::function advance together. The list must not be empty, since its last
  // element is the fallback.
  auto index = std::make_shared<std::size_t>(0);
  return [values = std::move(values), index]() {
    const std::uint32_t v = values[*index < values.size() ? *index : values.size() - 1];
    ++*index;
    return v;
  };
}

TEST(RandomStreamTest, MatchesPublishedPcg32Output) {
  // Pins seeding, multiplier, increment and output step at once; a change to one of them alters
  // seeded results everywhere.
  RandomStream stream(42);
  const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (std::uint32_t e : expected) EXPECT_EQ(stream.NextUInt(), e);
}

TEST(RandomStreamTest, SameSeedGivesSameSequence) {
  // Mixes calls that use different numbers of draws: the shape samplers take three or four per
  // attempt and may retry. If two streams slip by a single draw, the later values no longer match.
  auto draw = [](RandomStream& s) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(s.Value());
      out.push_back(s.Range(-5.0f, 5.0f));
      out.push_back(static_cast<float>(s.Range(0, 1000)));
      out.push_back(s.InsideUnitSphere().x);
      out.push_back(s.RotationUniform().w);
    }
    return out;
  };
  RandomStream a(7), b(7), c(8);
  const std::vector<float> first = draw(a);
  EXPECT_EQ(first, draw(b));
  EXPECT_NE(first, draw(c));

  a.Seed(7);  // reseeding restarts the sequence
  EXPECT_EQ(draw(a), first);
  // The default constructor means seed 1.
  EXPECT_EQ(RandomStream().NextUInt(), RandomStream(1).NextUInt());
}

TEST(RandomStreamTest, ValueCoversBothEnds) {
  RandomStream stream;
  // Value() drops the low 8 bits and divides by 16777215: 0xffffffff becomes 16777215 and gives 1,
  // 0xff becomes 0, and 0x80000000 becomes 8388608.
  stream.SetSource(Scripted({0u, 0xffffffffu, 0xffu, 0x80000000u}));
  EXPECT_EQ(stream.Value(), 0.0f);
  EXPECT_EQ(stream.Value(), 1.0f);
  EXPECT_EQ(stream.Value(), 0.0f);  // only the top 24 bits count
  EXPECT_EQ(stream.Value(), 8388608.0f / 16777215.0f);
}

TEST(RandomStreamTest, FloatRangeReachesBothEndsInEitherOrder) {
  struct Case {
    float a, b;
  };
  // Covers ends that floats cannot hold exactly, a reversed pair, an equal pair and a wide gap in
  // magnitude. The ends are compared exactly, so an error of one rounding step fails.
  const Case cases[] = {{0.1f, 0.7f}, {-3.0f, 2.5f}, {5.0f, -5.0f}, {3.0f, 3.0f}, {1e-3f, 1e6f}};
  RandomStream stream;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    stream.SetSource(Scripted({0u, 0xffffffffu, 0x80000000u}));
    EXPECT_EQ(stream.Range(c.a, c.b), c.a);
    EXPECT_EQ(stream.Range(c.a, c.b), c.b);
    const float mid = stream.Range(c.a, c.b);
    EXPECT_GE(mid, std::fmin(c.a, c.b));
    EXPECT_LE(mid, std::fmax(c.a, c.b));
  }
  const float huge = std::numeric_limits<float>::max();
  stream.SetSource(Scripted({0x80000000u}));
  EXPECT_TRUE(std::isfinite(stream.Range(-huge, huge)));  // b - a would overflow

  // Back to the built-in generator for a sweep over a reversed range.
  stream.SetSource({});
  for (int i = 0; i < 10000; ++i) {
    const float v = stream.Range(3.0f, -2.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 3.0f);
  }
}

TEST(RandomStreamTest, IntRangeExcludesUpperBoundAndHandlesEmptyAndWideRanges) {
  struct Case {
    int a, b, atZero, atMax;
  };
  // The offset is (draw * span) >> 32. With the highest draw a span of 10 gives 9, and the span
  // 2^32 - 1 from INT_MIN to INT_MAX gives 2^32 - 2, which lands on INT_MAX - 1.
  const Case cases[] = {
      {0, 10, 0, 9},
      {-5, 5, -5, 4},
      {7, 8, 7, 7},
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
      {-1, INT_MAX, -1, INT_MAX - 1},
  };
  RandomStream stream;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.a << ", " << c.b << ")");
    stream.SetSource(Scripted({0u, 0xffffffffu}));
    EXPECT_EQ(stream.Range(c.a, c.b), c.atZero);
    EXPECT_EQ(stream.Range(c.a, c.b), c.atMax);
  }
  stream.SetSource({});
  // An empty or reversed range returns a without drawing.
  EXPECT_EQ(stream.Range(5, 5), 5);
  EXPECT_EQ(stream.Range(5, -3), 5);
  EXPECT_EQ(stream.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomStreamTest, IntRangeIsUniform) {
  RandomStream stream(12345);
  std::vector<int> counts(10, 0);
  for (int i = 0; i < 100000; ++i) {
    const int v = stream.Range(0, 10);
    // ASSERT rather than EXPECT, because v indexes counts and a bad value must end the test before
    // the increment.
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
    ++counts[v];
  }
  EXPECT_LT(ChiSquare(counts), 40.0);
}

TEST(RandomStreamTest, ValueIsUniform) {
  RandomStream stream(99);
  std::vector<int> counts(20, 0);
  double sum = 0.0;
  for (int i = 0; i < 200000; ++i) {
    const float v = stream.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    ++counts[Bin(v, 20)];
  }
  EXPECT_LT(ChiSquare(counts), 55.0);
  // The mean of 200000 uniform values has a standard error of about 0.00065, so 0.005 leaves ample
  // room.
  EXPECT_NEAR(sum / 200000.0, 0.5, 0.005);
}

TEST(RandomStreamTest, InsideUnitCircleFillsTheDiscEvenly) {
  RandomStream stream(3);
  const int n = 100000;
  int innerHalf = 0;
  std::vector<int> quadrants(4, 0);
  for (int i = 0; i < n; ++i) {
    const Vector2 p = stream.InsideUnitCircle();
    ASSERT_LE(p.Magnitude(), 1.0f + 1e-6f);
    // Half the radius holds a quarter of the area. A sampler that drew the radius uniformly would
    // put half the points here and fail.
    if (p.Magnitude() < 0.5f) ++innerHalf;
    // The signs form a two-bit index: negative x adds 1 and negative y adds 2.
    ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
  }
  EXPECT_NEAR(static_cast<double>(innerHalf) / n, 0.25, 0.01);  // area ratio
  EXPECT_LT(ChiSquare(quadrants), 25.0);
}

TEST(RandomStreamTest, InsideUnitSphereFillsTheBallEvenly) {
  RandomStream stream(4);
  const int n = 100000;
  int innerHalf = 0;
  std::vector<int> octants(8, 0);
  for (int i = 0; i < n; ++i) {
    const Vector3 p = stream.InsideUnitSphere();
    ASSERT_LE(p.Magnitude(), 1.0f + 1e-6f);
    // Half the radius holds 0.5^3 = 0.125 of the volume.
    if (p.Magnitude() < 0.5f) ++innerHalf;
    ++octants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0) + (p.z < 0 ? 4 : 0)];
  }
  EXPECT_NEAR(static_cast<double>(innerHalf) / n, 0.125, 0.01);  // volume ratio
  EXPECT_LT(ChiSquare(octants), 35.0);
}

TEST(RandomStreamTest, OnUnitSphereIsUniformOverTheSurface) {
  RandomStream stream(5);
  const int n = 100000;
  Vector3 sum;
  std::vector<int> heights(10, 0);
  for (int i = 0; i < n; ++i) {
    const Vector3 p = stream.OnUnitSphere();
    ASSERT_NEAR(p.Magnitude(), 1.0f, 1e-6f);
    sum += p;
    // On a uniform sphere each coordinate is uniform in [-1, 1].
    ++heights[Bin((p.y + 1.0f) * 0.5f, 10)];
  }
  // The mean of n independent unit vectors is typically about 1/sqrt(n) = 0.003 long. This catches
  // a lean along x or z, which the histogram of y does not see.
  EXPECT_LT((sum / static_cast<float>(n)).Magnitude(), 0.01f);
  EXPECT_LT(ChiSquare(heights), 40.0);
}

TEST(RandomStreamTest, RotationUniformCoversAllRotationsEvenly) {
  RandomStream stream(6);
  const int n = 100000;
  int belowQuarterTurn = 0;
  std::vector<int> heights(10, 0);
  for (int i = 0; i < n; ++i) {
    const Quaternion q = stream.RotationUniform();
    ASSERT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-6f);
    // Checks how far the rotations turn, while the histogram below checks where they send the
    // forward axis.
    if (Quaternion::Angle(Quaternion::Identity(), q) < 90.0f) ++belowQuarterTurn;
    ++heights[Bin(((q * Vector3::Forward()).z + 1.0f) * 0.5f, 10)];
  }
  // Rotation angles of uniform rotations have density (1 - cos t) / pi, so P(t < 90) = 1/2 - 1/pi.
  EXPECT_NEAR(static_cast<double>(belowQuarterTurn) / n, 0.5 - 1.0 / 3.14159265358979, 0.01);
  EXPECT_LT(ChiSquare(heights), 40.0);
}

TEST(RandomStreamTest, ShapeSamplersFinishEvenWhenEveryCandidateIsRejected) {
  RandomStream stream;
  // A draw of 0 becomes -kSteps and 0xffffffff becomes +kSteps. In the circle x*x + y*y is then
  // twice the limit on each attempt, so only the cap on attempts ends the loop, and the candidate
  // is scaled to length 1.
  for (std::uint32_t constant : {0u, 0xffffffffu}) {
    SCOPED_TRACE(constant);
    stream.SetSource([constant] { return constant; });  // every candidate is a cube corner
    EXPECT_LE(stream.InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
    EXPECT_LE(stream.InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
    EXPECT_NEAR(stream.OnUnitSphere().Magnitude(), 1.0f, 1e-6f);
    const Quaternion q = stream.RotationUniform();
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-6f);
  }
}

TEST(RandomStreamTest, EmptySourceRestoresTheGeneratorWhereItLeftOff) {
  RandomStream reference(11);
  const std::uint32_t r1 = reference.NextUInt();
  const std::uint32_t r2 = reference.NextUInt();
  const std::uint32_t r3 = reference.NextUInt();

  RandomStream stream(11);
  EXPECT_EQ(stream.NextUInt(), r1);
  // Draws from a replaced source do not advance the generator, so after two of them the next
  // built-in value is still r2.
  stream.SetSource([] { return 17u; });
  EXPECT_EQ(stream.NextUInt(), 17u);
  EXPECT_EQ(stream.NextUInt(), 17u);
  stream.SetSource({});
  EXPECT_EQ(stream.NextUInt(), r2);
  EXPECT_EQ(stream.NextUInt(), r3);
}

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

TEST(RandomStreamTest, GuidIsVersion4AndReproducible) {
  RandomStream stream(2024);
  std::string previous;
  for (int i = 0; i < 200; ++i) {
    const std::string guid = stream.Guid();
    ASSERT_EQ(guid.size(), 36u) << guid;
    for (std::size_t k = 0; k < guid.size(); ++k) {
      // Groups of 8, 4, 4, 4 and 12 digits put the dashes at these positions.
      if (k == 8 || k == 13 || k == 18 || k == 23) {
        ASSERT_EQ(guid[k], '-') << guid;
      } else {
        ASSERT_TRUE(IsLowerHex(guid[k])) << guid;
      }
    }
    ASSERT_EQ(guid[14], '4') << guid;
    // The variant fixes the top two bits of this digit to 10, which leaves 8, 9, a or b.
    ASSERT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
    ASSERT_NE(guid, previous);
    previous = guid;
  }
  EXPECT_EQ(RandomStream(5).Guid(), RandomStream(5).Guid());
  EXPECT_NE(RandomStream(5).Guid(), RandomStream(6).Guid());

  // Bits are laid out most significant byte first, with the version and variant forced.
  stream.SetSource(Scripted({0x01234567u, 0x89abcdefu, 0x01234567u, 0x89abcdefu}));
  // Byte 6 goes from 0xcd to 0x4d and byte 8 from 0x01 to 0x81; the others pass through.
  EXPECT_EQ(stream.Guid(), "01234567-89ab-4def-8123-456789abcdef");
  stream.SetSource([] { return 0u; });
  // All-zero and all-one input show that the forced bits are both set and cleared.
  EXPECT_EQ(stream.Guid(), "00000000-0000-4000-8000-000000000000");
  stream.SetSource([] { return 0xffffffffu; });
  EXPECT_EQ(stream.Guid(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
}

}  // namespace
}  // namespace engine
