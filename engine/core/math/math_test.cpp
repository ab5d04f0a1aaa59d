/*
 * Checks the vector, quaternion, matrix and rectangle types against hand-worked values and against
 * one another. The expected values rest on one convention: left-handed axes with y up and z
 * forward, positive angles that take Forward to Right about Up, and products that apply their
 * right operand first. The groups build on each other, since quaternion tests rely on vector
 * operations and matrix tests use quaternion products as their reference, so look at vector
 * failures first. The tests share no state, only the comparison helpers at the top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"

namespace engine {
namespace {

// The tolerance applies to each component separately, unlike operator==, which limits the distance
// between the two vectors. EXPECT rather than ASSERT lets a failure report both components.
void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

void ExpectNear(const Vector4& actual, const Vector4& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
  EXPECT_NEAR(actual.w, expected.w, tolerance) << "w";
}

// Same rotation (q and -q are the same) to within maxDegrees.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float maxDegrees = 1e-3f) {
  // A NaN angle fails as well, because a comparison with NaN is false. The components are printed
  // since the angle alone does not show which part is off.
  EXPECT_LT(Quaternion::Angle(actual, expected), maxDegrees)
      << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ") expected ("
      << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w << ")";
}

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Reads through (row, col), so a failure names the mathematical position whatever the
      // storage order.
      EXPECT_NEAR(actual(row, col), expected(row, col), tolerance) << "(" << row << ", " << col << ")";
    }
  }
}

float QuaternionLength(const Quaternion& q) { return std::sqrt(Quaternion::Dot(q, q)); }

// ---------------------------------------------------------------- vectors

TEST(VectorTest, CrossProductIsLeftHanded) {
  // These three cyclic products fix the handedness; swapping the operands of any of them would
  // flip its sign.
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
  // 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6 and 1 * 5 - 2 * 4 = -3.
  EXPECT_EQ(Vector3::Cross(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(-3, 6, -3));
}

TEST(VectorTest, EqualityIsApproximate) {
  // The threshold is on the squared distance, 1e-10. A gap of 1e-6 squares to 1e-12 and counts as
  // equal, while 1e-3 squares to 1e-6 and does not.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
  EXPECT_EQ(Vector2(1, 2), Vector2(1.000001f, 2));
  EXPECT_NE(Vector2(1, 2), Vector2(1.001f, 2));
  EXPECT_NE(Vector4(1, 2, 3, 4), Vector4(1, 2, 3, 4.001f));
}

TEST(VectorTest, NormalizedIsSafeForTinyVectors) {
  ExpectNear(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f));
  // Length 1e-6 is below the 1e-5 cutoff. The approximate == is sharp enough here, because a
  // vector that had been normalised would be a whole unit away from zero.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
  EXPECT_EQ(Vector2(1e-6f, 1e-6f).Normalized(), Vector2::Zero());
  EXPECT_EQ(Vector4::Zero().Normalized(), Vector4::Zero());

  Vector2 v(0, -5);
  v.Normalize();
  ExpectNear(v, Vector2(0, -1));
  EXPECT_FLOAT_EQ(Vector3(2, 3, 6).Magnitude(), 7.0f);
  EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).Magnitude(), 2.0f);
}

TEST(VectorTest, OperatorsAndConversions) {
  // (2, 4, 6) - (2, 2, 2) = (0, 2, 4); dividing by 0.5 doubles the ones.
  ExpectNear(Vector3(1, 2, 3) * 2.0f - Vector3(1, 1, 1) / 0.5f, Vector3(0, 2, 4));
  ExpectNear(2.0f * Vector2(1, -1) + -Vector2(1, 1), Vector2(1, -3));
  ExpectNear(Vector3::Scale(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(4, 10, 18));
  ExpectNear(Vector3::Min(Vector3(1, 5, 3), Vector3(4, 2, 6)), Vector3(1, 2, 3));
  ExpectNear(Vector2::Max(Vector2(1, 5), Vector2(4, 2)), Vector2(4, 5));
  EXPECT_FLOAT_EQ(Vector4::Dot(Vector4(1, 2, 3, 4), Vector4(1, 1, 1, 1)), 10.0f);
  ExpectNear(Vector4::Lerp(Vector4::Zero(), Vector4(2, 4, 6, 8), 0.5f), Vector4(1, 2, 3, 4));

  const Vector3 fromXY(Vector2(1, 2), 3);
  ExpectNear(fromXY, Vector3(1, 2, 3));
  ExpectNear(fromXY.XY(), Vector2(1, 2));
  ExpectNear(Vector4(fromXY, 1).XYZ(), fromXY);

  Vector3 indexed(1, 2, 3);
  // Writes through the reference that the non-const operator[] returns, so the sum below becomes 1
  // + 7 + 3 = 11.
  indexed[1] = 7;
  EXPECT_EQ(indexed[0] + indexed[1] + indexed[2], 11.0f);
}

TEST(VectorTest, OutOfRangeIndexIsCaughtInDebugAndStaysInBoundsOtherwise) {
  Vector3 v(1, 2, 3);
  Matrix4x4 m = Matrix4x4::Identity();
  // In debug builds the statement must abort on the assert, and the empty pattern accepts any
  // message. With NDEBUG it simply runs in this process, where v[3] writes z, the last component.
  EXPECT_DEBUG_DEATH(v[3] = 0.0f, "");
  EXPECT_DEBUG_DEATH(m(4, 0) = 0.0f, "");
}

TEST(VectorTest, AnglesAreAccurateNearZeroAndStraight) {
  struct Case {
    Vector3 from, to;
    float degrees;
  };
  const Case cases[] = {
      {Vector3::Right(), Vector3::Up(), 90.0f},
      {Vector3::Right(), Vector3::Right() * 5.0f, 0.0f},
      {Vector3::Right(), Vector3::Left(), 180.0f},
      {Vector3(1, 1, 0), Vector3(0, 0, 3), 90.0f},
      {Vector3(1, 0, 0), Vector3(1, 1, 0), 45.0f},
      {Vector3::Zero(), Vector3::Up(), 0.0f},
      // acos of the dot product would read 0 here: the dot rounds to 1 in float.
      {Vector3(1, 0, 0), Vector3(1, 1e-4f, 0), 0.00572958f},
      {Vector3(1, 0, 0), Vector3(-1, 1e-4f, 0), 179.99427f},
  };
  for (const Case& c : cases) {
    // The tolerance is far below the 0.0057 degree cases, so an answer rounded to 0 or 180 fails.
    // It is also just above the spacing of floats near 180, about 1.5e-5, so it cannot be
    // tightened much.
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 2e-5f);
  }
  // The cross and dot products are both -1, so the signed angle is -135 and Angle returns its
  // absolute value.
  EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(-1, -1)), 135.0f, 1e-4f);
  EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2(1, 0)), 0.0f);
}

TEST(VectorTest, SignedAnglesFollowTheRotationConvention) {
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);  // counter-clockwise
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
  ExpectNear(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());

  // Cross(Forward, Right) is Up, which agrees with the axis and makes the angle positive. With
  // Left the cross product points down and the sign flips.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-4f);
  // The signed angle is the one AngleAxis needs to turn from into to.
  const Vector3 axis = Vector3(1, 2, -1).Normalized();
  // from must be perpendicular to the axis. Any part along the axis stays put under the rotation,
  // so the angle between from and to would come out smaller than the turn.
  const Vector3 from = Vector3::ProjectOnPlane(Vector3(0.3f, -1, 2), axis);
  // The samples stay within 180 degrees either way, because a larger turn reads back as the
  // shorter one: 190 would return -170.
  for (float degrees : {-170.0f, -45.0f, 10.0f, 120.0f}) {
    const Vector3 to = Quaternion::AngleAxis(degrees, axis) * from;
    EXPECT_NEAR(Vector3::SignedAngle(from, to, axis), degrees, 1e-3f);
  }
}

TEST(VectorTest, ProjectionReflectionAndClamping) {
  const Vector3 v(2, 3, 4);
  // Length 2, so Project has to divide by the squared length: the dot product is 6, 6 / 4 = 1.5,
  // and 1.5 * (0, 2, 0) = (0, 3, 0).
  const Vector3 n(0, 2, 0);
  ExpectNear(Vector3::Project(v, n), Vector3(0, 3, 0));
  ExpectNear(Vector3::ProjectOnPlane(v, n), Vector3(2, 0, 4));
  // A zero normal has no direction, and dividing by its squared length would give NaN, so the
  // projection is defined as zero.
  EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
  // The dot product with the normal is -1, so twice the normal is added: (1, -1, 0) + (0, 2, 0) =
  // (1, 1, 0).
  ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
  ExpectNear(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1));
  ExpectNear(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.0f), Vector3(0, 2, 0));
  ExpectNear(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2.0f), Vector3(0, 1, 0));
  ExpectNear(Vector2::ClampMagnitude(Vector2(3, 4), 1.0f), Vector2(0.6f, 0.8f));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(VectorTest, MoveTowardsStepsAndStopsAtTarget) {
  ExpectNear(Vector3::MoveTowards(Vector3::Zero(), Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3));
  // Only 1 unit remains and the step is 3, so the target itself is returned instead of (0, 0, 12).
  EXPECT_EQ(Vector3::MoveTowards(Vector3(0, 0, 9), Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 10));
  ExpectNear(Vector2::MoveTowards(Vector2::Zero(), Vector2(3, 4), 2.5f), Vector2(1.5f, 2.0f));
  // Zero distance has to return before the direction is worked out, which would divide by zero.
  EXPECT_EQ(Vector2::MoveTowards(Vector2(1, 1), Vector2(1, 1), 1.0f), Vector2(1, 1));

  EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One());
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2.0f), Vector3(2, 2, 2));
}

TEST(VectorTest, SlerpInterpolatesDirectionAndLength) {
  // The direction turns half of the 90 degrees while the length goes linearly from 2 to 4, giving
  // 3. A straight Lerp would give (1, 0, 2), which is too short and not at 45 degrees.
  const Vector3 mid = Vector3::Slerp(Vector3::Right() * 2.0f, Vector3::Forward() * 4.0f, 0.5f);
  EXPECT_NEAR(mid.Magnitude(), 3.0f, 1e-5f);
  ExpectNear(mid.Normalized(), Vector3(1, 0, 1).Normalized());

  // A third of the way along the arc is 30 degrees from the start.
  const Vector3 third = Vector3::Slerp(Vector3::Right(), Vector3::Up(), 1.0f / 3.0f);
  EXPECT_NEAR(Vector3::Angle(Vector3::Right(), third), 30.0f, 1e-3f);

  // Opposite directions have no unique arc but must still give a unit vector half way round.
  const Vector3 opposite = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
  EXPECT_NEAR(opposite.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Angle(opposite, Vector3::Right()), 90.0f, 1e-3f);

  EXPECT_EQ(Vector3::Slerp(Vector3::Right(), Vector3::Up(), 2.0f), Vector3::Up());
  // A zero vector has no direction to turn from, so Slerp falls back to plain linear
  // interpolation.
  ExpectNear(Vector3::Slerp(Vector3::Zero(), Vector3::Right(), 0.5f), Vector3(0.5f, 0, 0));
  // With equal directions there is no arc; only the length moves, half way from 1 to 3.
  ExpectNear(Vector3::Slerp(Vector3::Right(), Vector3::Right() * 3.0f, 0.5f), Vector3(2, 0, 0));
}

TEST(VectorTest, RotateTowardsLimitsTurnAndLengthChange) {
  const float quarter = Mathf::PI / 2.0f;
  // A third of a right angle is 30 degrees. The length heads from 1 towards 3 but may change by
  // only 0.5, so it stops at 1.5. The two limits work independently.
  Vector3 step = Vector3::RotateTowards(Vector3::Right(), Vector3::Forward() * 3.0f, quarter / 3.0f, 0.5f);
  EXPECT_NEAR(Vector3::Angle(Vector3::Right(), step), 30.0f, 1e-3f);
  EXPECT_NEAR(step.Magnitude(), 1.5f, 1e-5f);

  // Both limits exceed what is left, so the result has to land on the target, length included, and
  // not turn past it.
  step = Vector3::RotateTowards(Vector3::Right(), Vector3::Forward() * 3.0f, 10.0f, 10.0f);
  ExpectNear(step, Vector3::Forward() * 3.0f);

  // Negative delta turns away, stopping at the opposite direction.
  step = Vector3::RotateTowards(Vector3::Right(), Vector3::Forward(), -10.0f, 0.0f);
  // The turn is the angle minus Clamp(angle - delta, 0, PI). Here that is PI / 2 - PI = -PI / 2, a
  // quarter turn away from Forward, which takes Right to Back.
  ExpectNear(step, Vector3::Back());

  // With a zero start only the magnitude limit counts: the call becomes MoveTowards with a step of
  // 1.
  ExpectNear(Vector3::RotateTowards(Vector3::Zero(), Vector3(0, 4, 0), 1.0f, 1.0f), Vector3(0, 1, 0));
}

TEST(VectorTest, OrthoNormalizeBuildsAnOrthonormalBasis) {
  Vector3 normal(0, 3, 0), tangent(1, 1, 0), binormal(0, 0, -2);
  Vector3::OrthoNormalize(normal, tangent, binormal);
  ExpectNear(normal, Vector3::Up());
  // Removing the part of (1, 1, 0) along Up leaves (1, 0, 0). The normal keeps its direction and
  // the tangent gives way.
  ExpectNear(tangent, Vector3::Right());
  ExpectNear(binormal, Vector3::Back());

  // A tangent parallel to the normal leaves no plane to keep; any perpendicular will do.
  Vector3 n2(1, 1, 1), t2(2, 2, 2);
  Vector3::OrthoNormalize(n2, t2);
  // Which perpendicular comes back is up to AnyPerpendicular, so only its length and the right
  // angle are checked.
  EXPECT_NEAR(t2.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(n2, t2), 0.0f, 1e-5f);
}

TEST(VectorTest, SmoothDampReachesTargetWithoutOvershoot) {
  const Vector3 target(10, -5, 2);
  Vector3 position = Vector3::Zero();
  Vector3 velocity = Vector3::Zero();
  float lastDistance = Vector3::Distance(position, target);
  for (int step = 0; step < 300; ++step) {
    // velocity carries the motion from one call to the next and must be the same variable
    // throughout. 300 steps of 1 / 60 s are 5 s, or 25 smooth times.
    position = Vector3::SmoothDamp(position, target, velocity, 0.2f, 1.0f / 60.0f);
    const float distance = Vector3::Distance(position, target);
    // The distance may never grow beyond rounding slack, which rules out overshoot and
    // oscillation. ASSERT stops at the first bad step instead of reporting hundreds.
    ASSERT_LE(distance, lastDistance + 1e-5f) << "step " << step;
    lastDistance = distance;
  }
  ExpectNear(position, target, 1e-3f);

  Vector2 p2 = Vector2::Zero();
  Vector2 v2 = Vector2::Zero();
  // A time step fifty times the smooth time must settle, not diverge. With omega = 200 and x = 100
  // the decay is 1 / 239901, so the first step leaves about 0.0004 of the distance.
  for (int step = 0; step < 10; ++step) p2 = Vector2::SmoothDamp(p2, Vector2(1, 1), v2, 0.01f, 0.5f);
  EXPECT_EQ(p2, Vector2(1, 1));
}

// ---------------------------------------------------------------- quaternions

TEST(QuaternionTest, PositiveAnglesTurnClockwiseLookingAlongTheAxis) {
  struct Case {
    Vector3 axis, in, out;
  };
  const Case cases[] = {
      {Vector3::Up(), Vector3::Forward(), Vector3::Right()},
      {Vector3::Right(), Vector3::Up(), Vector3::Forward()},
      {Vector3::Forward(), Vector3::Right(), Vector3::Up()},
      {Vector3::Up() * 5.0f, Vector3::Right(), Vector3::Back()},  // axis is normalised
  };
  for (const Case& c : cases) {
    ExpectNear(Quaternion::AngleAxis(90.0f, c.axis) * c.in, c.out);
  }
  ExpectNear(Quaternion::AngleAxis(-90.0f, Vector3::Up()) * Vector3::Forward(), Vector3::Left());
  // No axis means no rotation; the 45 degrees are ignored.
  EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());
  EXPECT_EQ(Quaternion(), Quaternion::Identity());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  // Products apply right to left, so the z turn comes last in the expression but acts first.
  const Quaternion composed = Quaternion::AngleAxis(20.0f, Vector3::Up()) *
                              Quaternion::AngleAxis(10.0f, Vector3::Right()) *
                              Quaternion::AngleAxis(30.0f, Vector3::Forward());
  ExpectSameRotation(Quaternion::Euler(10.0f, 20.0f, 30.0f), composed);
  ExpectSameRotation(Quaternion::Euler(Vector3(10.0f, 20.0f, 30.0f)), composed);

  const Vector3 v(0.3f, -0.7f, 1.1f);
  // Turns the vector one axis at a time, so this also checks that combining quaternions agrees
  // with rotating by each in turn.
  const Vector3 stepwise =
      Quaternion::AngleAxis(20.0f, Vector3::Up()) *
      (Quaternion::AngleAxis(10.0f, Vector3::Right()) * (Quaternion::AngleAxis(30.0f, Vector3::Forward()) * v));
  ExpectNear(Quaternion::Euler(10.0f, 20.0f, 30.0f) * v, stepwise);
}

TEST(QuaternionTest, EulerAnglesReadBackInRange) {
  struct Case {
    Vector3 in, out;
  };
  // Angles read back within 0 to 360, and x only up to 90 or from 270 upwards. An x of 100 is past
  // vertical, so the same rotation is described as (80, 180, 180).
  const Case cases[] = {
      {{-30, 0, 0}, {330, 0, 0}},
      {{360, 90, 0}, {0, 90, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{0, 0, -45}, {0, 0, 315}},
      {{0, -720, 0}, {0, 0, 0}},
      {{100, 0, 0}, {80, 180, 180}},
      {{0, 0, 0}, {0, 0, 0}},
      {{-10, -20, -30}, {350, 340, 330}},
      // Gimbal lock: roll folds into y (y - z looking up at +90, y + z at -90).
      {{90, 30, 40}, {90, 350, 0}},
      {{-90, 30, 40}, {270, 70, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
    // Compares plain numbers, not angles, so 359.9999 fails where 0 is expected even though the
    // rotations nearly match.
    ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, 1e-4f);
  }
}

TEST(QuaternionTest, EulerAnglesRoundTripEverywhereIncludingNearGimbal) {
  // The values crowd around 90 and 270, where y and z turn about the same line and can no longer
  // be told apart.
  const float xs[] = {0.0f, 15.0f, 45.0f, 89.0f, 89.99f, 90.0f, 90.01f, 135.0f, 180.0f, 269.99f, 270.0f, 300.0f};
  const float others[] = {0.0f, 37.0f, 90.0f, 179.0f, 181.0f, 250.0f, 359.5f};
  for (float x : xs) {
    for (float y : others) {
      for (float z : others) {
        SCOPED_TRACE(testing::Message() << "Euler(" << x << ", " << y << ", " << z << ")");
        const Quaternion q = Quaternion::Euler(x, y, z);
        const Vector3 e = q.EulerAngles();
        for (float c : {e.x, e.y, e.z}) {
          EXPECT_GE(c, 0.0f);
          // The upper end is excluded: a tiny negative angle with 360 added can round to exactly
          // 360.
          EXPECT_LT(c, 360.0f);
        }
        EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e.x;
        // Compares rotations instead of angles, because different triples can describe the same
        // one, such as (100, 0, 0) and (80, 180, 180).
        ExpectSameRotation(Quaternion::Euler(e), q, 2e-3f);
      }
    }
  }
}

TEST(QuaternionTest, AngleAxisRoundTripsThroughToAngleAxis) {
  float angle = 0.0f;
  Vector3 axis;
  Quaternion::AngleAxis(75.0f, Vector3(1, 2, 3)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 75.0f, 1e-4f);
  ExpectNear(axis, Vector3(1, 2, 3).Normalized());

  Quaternion::AngleAxis(-75.0f, Vector3::Up()).ToAngleAxis(angle, axis);
  // A negative angle comes back as a positive one about the opposite axis, which is the same
  // rotation.
  EXPECT_NEAR(angle, 75.0f, 1e-4f);
  ExpectNear(axis, Vector3::Down());

  Quaternion::AngleAxis(300.0f, Vector3::Up()).ToAngleAxis(angle, axis);
  // 300 must not be shortened to 60 about Down. The half angle is 150 degrees, so w is negative,
  // and its sign has to be kept.
  EXPECT_NEAR(angle, 300.0f, 1e-3f);
  ExpectNear(axis, Vector3::Up());

  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  // The identity has no axis of its own, so the test asks only for some unit vector.
  EXPECT_NEAR(axis.Magnitude(), 1.0f, 1e-6f);
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(25, -60, 110);
  ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::Identity());
  const Vector3 v(1, 2, 3);
  ExpectNear(Quaternion::Inverse(q) * (q * v), v);
  // Composition: the right-hand rotation applies first.
  const Quaternion a = Quaternion::AngleAxis(90, Vector3::Up());
  const Quaternion b = Quaternion::AngleAxis(90, Vector3::Right());
  // The turns are about different axes and do not commute, so swapping the operands of the product
  // would be noticed.
  ExpectNear((a * b) * v, a * (b * v));
  // A non-unit quaternion still inverts exactly.
  const Quaternion scaled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
  const Quaternion product = scaled * Quaternion::Inverse(scaled);
  // Inverse has to divide by the squared length, here 4. The conjugate alone would give w = 4.
  EXPECT_NEAR(product.w, 1.0f, 1e-5f);
}

TEST(QuaternionTest, AngleBetweenRotations) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::AngleAxis(30, Vector3::Up()), Quaternion::AngleAxis(75, Vector3::Up())),
              45.0f, 1e-4f);
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_NEAR(Quaternion::Angle(q, -q), 0.0f, 1e-5f);
  // Small angles must not collapse to zero (acos of a dot product near 1 would).
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(0.01f, Vector3::Up())), 0.01f, 1e-5f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(180, Vector3::Right())), 180.0f, 1e-4f);
}

TEST(QuaternionTest, InterpolationTakesTheShortestPath) {
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::AngleAxis(90, Vector3::Up());
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::Up()));
  // -b is the same rotation as b but lies on the far side of the 4D sphere. Without flipping its
  // sign, the halfway point would be -135 degrees instead of 45.
  ExpectSameRotation(Quaternion::Slerp(a, -b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up()));
  ExpectSameRotation(Quaternion::Slerp(a, b, 3.0f), b);
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::AngleAxis(180, Vector3::Up()));
  // The ends are only half a degree apart, where Slerp's usual division by a sine works with tiny
  // numbers. Stretching the step tenfold would magnify any error there.
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, Quaternion::AngleAxis(0.5f, Vector3::Up()), 10.0f),
                     Quaternion::AngleAxis(5.0f, Vector3::Up()));

  const Quaternion far = Quaternion::AngleAxis(300, Vector3::Up());  // the short way is -60
  ExpectSameRotation(Quaternion::Slerp(a, far, 0.5f), Quaternion::AngleAxis(-30, Vector3::Up()));
  // Lerp and Slerp agree exactly only at the ends and at the midpoint, so 0.5 is the value at
  // which Lerp can be held to -30.
  ExpectSameRotation(Quaternion::Lerp(a, far, 0.5f), Quaternion::AngleAxis(-30, Vector3::Up()));

  const Quaternion blended = Quaternion::LerpUnclamped(a, Quaternion::Euler(40, 80, 10), 0.3f);
  // A straight line between two unit quaternions cuts inside the sphere, so the blend must be
  // normalised again.
  EXPECT_NEAR(QuaternionLength(blended), 1.0f, 1e-6f);
  ExpectSameRotation(Quaternion::Lerp(a, b, -1.0f), a);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheLimit) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::AngleAxis(90, Vector3::Right());
  const Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
  EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
  ExpectSameRotation(step, Quaternion::AngleAxis(30, Vector3::Right()));
  // The limit exceeds the 90 degrees left, so the result is the target.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 100.0f), to);
  ExpectSameRotation(Quaternion::RotateTowards(from, to, -30.0f), Quaternion::AngleAxis(-30, Vector3::Right()));
  // Turning away stops at 180 degrees from the target: 90 - 180 = -90, however large the negative
  // limit.
  ExpectSameRotation(Quaternion::RotateTowards(from, to, -500.0f), Quaternion::AngleAxis(-90, Vector3::Right()));
}

TEST(QuaternionTest, FromToRotationMapsDirections) {
  struct Case {
    Vector3 from, to;
  };
  // Opposite pairs have infinitely many shortest rotations, so an axis must be chosen. The last
  // pair is almost opposite, where the cross product is tiny but still fixes the axis. Lengths
  // differ in some pairs because only direction should count.
  const Case cases[] = {
      {Vector3::Right(), Vector3::Up()},         {Vector3::Forward(), Vector3(1, 1, 1)},
      {Vector3(0, 0, 2), Vector3(0, 0, 5)},      {Vector3::Forward(), Vector3::Back()},
      {Vector3::Up(), Vector3::Down() * 3.0f},   {Vector3(1, 2, 3), Vector3(-1, -2, -3)},
      {Vector3(1, 0, 0), Vector3(-1, 1e-4f, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.from.x << ", " << c.from.y << ", " << c.from.z << ") -> (" << c.to.x
                                    << ", " << c.to.y << ", " << c.to.z << ")");
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_NEAR(QuaternionLength(q), 1.0f, 1e-6f);
    ExpectNear(q * c.from.Normalized(), c.to.Normalized());
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
  // The shortest rotation: a right-angle turn, not more.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::FromToRotation(Vector3::Right(), Vector3::Up())),
              90.0f, 1e-3f);
}

TEST(QuaternionTest, LookRotationFacesForwardWithUpAsUpright) {
  ExpectSameRotation(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
  ExpectSameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::AngleAxis(90, Vector3::Up()));

  const Vector3 forward(1, -2, 3);
  const Vector3 up(0.2f, 1, 0.1f);
  const Quaternion q = Quaternion::LookRotation(forward, up);
  ExpectNear(q * Vector3::Forward(), forward.Normalized());
  // Right is up cross forward in this left-handed system. The other order would give Left and a
  // mirrored basis.
  ExpectNear(q * Vector3::Right(), Vector3::Cross(up, forward).Normalized());
  // The given up is not perpendicular to forward (0.2 - 2 + 0.3 = -1.5), so it cannot be matched
  // exactly. The result must be square to forward and still lean towards up.
  const Vector3 newUp = q * Vector3::Up();
  EXPECT_NEAR(Vector3::Dot(newUp, forward), 0.0f, 1e-5f);
  EXPECT_GT(Vector3::Dot(newUp, up), 0.0f);

  Quaternion set;
  set.SetLookRotation(forward, up);
  ExpectSameRotation(set, q);
}

TEST(QuaternionTest, LookRotationGuardsDegenerateInput) {
  EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  // A length of 1e-7 is too short to trust as a direction and is treated like zero.
  EXPECT_EQ(Quaternion::LookRotation(Vector3(0, 1e-7f, 1e-9f)), Quaternion::Identity());
  // Forward parallel to up: up cannot fix the roll, but the result must still face forward.
  for (const Vector3& forward : {Vector3::Up(), Vector3::Down() * 2.0f, Vector3(0, 3, 1e-7f)}) {
    // The third direction is almost parallel to up: their cross product is about 1e-7, not zero,
    // so a check for exact zero would miss it.
    const Quaternion q = Quaternion::LookRotation(forward, Vector3::Up());
    EXPECT_NEAR(QuaternionLength(q), 1.0f, 1e-6f);
    ExpectNear(q * Vector3::Forward(), forward.Normalized());
  }
  const Quaternion noUp = Quaternion::LookRotation(Vector3::Right(), Vector3::Zero());
  ExpectNear(noUp * Vector3::Forward(), Vector3::Right());
}

// ---------------------------------------------------------------- matrices

TEST(MatrixTest, StorageIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate(Vector3(5, 6, 7));
  EXPECT_EQ(t.m[12], 5.0f);
  EXPECT_EQ(t.m[13], 6.0f);
  EXPECT_EQ(t.m[14], 7.0f);
  // The flat index is row + 4 * column, so (0, 3) is element 12 and the translation fills elements
  // 12 to 14.
  EXPECT_EQ(t(0, 3), 5.0f);
  ExpectNear(t.GetColumn(3), Vector4(5, 6, 7, 1));
  ExpectNear(t.GetRow(0), Vector4(1, 0, 0, 5));

  Matrix4x4 m;
  m.SetRow(1, Vector4(1, 2, 3, 4));
  EXPECT_EQ(m.m[1 + 4 * 2], 3.0f);
  m.SetColumn(2, Vector4(9, 8, 7, 6));
  // Column 2 was written after row 1, so it replaced the 3 stored at their crossing with 8.
  EXPECT_EQ(m(1, 2), 8.0f);
  EXPECT_EQ(m.Transpose()(2, 1), 8.0f);
  EXPECT_EQ(m.Transpose().Transpose(), m);
}

TEST(MatrixTest, ProductsComposeRightToLeft) {
  const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 2, 2));
  const Matrix4x4 b = Matrix4x4::TRS(Vector3(-4, 0, 1), Quaternion::Euler(-40, 5, 60), Vector3(1, 3, 0.5f));
  const Vector4 v(0.5f, -1, 2, 1);
  // The two sides round in a different order, so they agree only to within a tolerance.
  ExpectNear((a * b) * v, a * (b * v), 1e-4f);
  ExpectNear(Matrix4x4::Identity() * a, a);
}

TEST(MatrixTest, TrsScalesThenRotatesThenTranslates) {
  const Vector3 position(1, -2, 3);
  const Quaternion rotation = Quaternion::Euler(30, 45, 60);
  const Vector3 scale(2, 3, 0.5f);
  const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
  const Vector3 p(0.7f, 1.1f, -2);
  // The quaternion formula is the reference: scale first, then rotate, then add the position.
  // Uneven scale makes the order matter.
  ExpectNear(trs.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p), 1e-5f);
  // MultiplyPoint also divides by w. A TRS matrix leaves w at 1, so both forms must agree here,
  // though not under a perspective matrix.
  ExpectNear(trs.MultiplyPoint(p), trs.MultiplyPoint3x4(p), 1e-5f);
  // A direction ignores the translation, so position does not appear.
  ExpectNear(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p), 1e-5f);
  ExpectNear(trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale));
  ExpectNear(Matrix4x4::Rotate(rotation).MultiplyVector(p), rotation * p);
}

TEST(MatrixTest, DeterminantAndInverse) {
  const Matrix4x4 trs = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 70, -20), Vector3(2, 3, 4));
  // Rotation and translation leave the determinant alone, so it is the product of the scales: 2 *
  // 3 * 4.
  EXPECT_NEAR(trs.Determinant(), 24.0f, 1e-4f);
  EXPECT_FLOAT_EQ(Matrix4x4::Identity().Determinant(), 1.0f);
  ExpectNear(trs.Inverse() * trs, Matrix4x4::Identity());
  ExpectNear(trs * trs.Inverse(), Matrix4x4::Identity());

  // A general matrix (not affine), checked both ways.
  Matrix4x4 general;
  general.SetRow(0, Vector4(2, 0, 1, 3));
  general.SetRow(1, Vector4(1, 1, 0, 2));
  general.SetRow(2, Vector4(0, 3, 1, 1));
  // The bottom row is not (0, 0, 0, 1), so an inverse that assumed an affine matrix would fail
  // here.
  general.SetRow(3, Vector4(1, 0, 2, 1));
  EXPECT_NEAR(general.Determinant(), -1.0f, 1e-5f);
  ExpectNear(general * general.Inverse(), Matrix4x4::Identity());
  ExpectNear(general.Inverse() * general, Matrix4x4::Identity());

  // Small scale with a far-away position is well conditioned, just small: it must still invert.
  const Vector3 far(100, -50, 25);
  const Quaternion turn = Quaternion::Euler(5, 10, 15);
  // The determinant is about 1e-12, which a fixed cutoff could mistake for singular.
  const Matrix4x4 tiny = Matrix4x4::TRS(far, turn, Vector3(1e-4f, 1e-4f, 1e-4f));
  // Undoing T * R * S takes the inverses in the opposite order: scale, then rotation, then
  // translation.
  const Matrix4x4 expected = Matrix4x4::Scale(Vector3(1e4f, 1e4f, 1e4f)) *
                             Matrix4x4::Rotate(Quaternion::Inverse(turn)) * Matrix4x4::Translate(-far);
  const Matrix4x4 inverse = tiny.Inverse();
  for (int i = 0; i < 16; ++i) {
    // Relative tolerance for large entries: the translation part is around a million, where
    // neighbouring floats are far more than 1e-4 apart. Entries below 1 keep the absolute limit.
    EXPECT_NEAR(inverse.m[i], expected.m[i], 1e-4f * std::fmax(1.0f, std::fabs(expected.m[i]))) << i;
  }
}

TEST(MatrixTest, SingularMatricesInvertToZero) {
  // A zero scale flattens y and cannot be undone. The zero matrix marks this, so callers can tell
  // it from a real inverse.
  EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).Inverse(), Matrix4x4::Zero());
  EXPECT_EQ(Matrix4x4::Zero().Inverse(), Matrix4x4::Zero());
  // Row 3 is exactly row 0 + row 1 (the float sums are exact), yet the determinant computes to
  // about 1e-15 rather than 0; that is rounding noise, not an invertible matrix.
  Matrix4x4 dependent;
  dependent.SetRow(0, Vector4(-1.66804099f, -2.66891932f, 2.22439384f, 1.98796701f));
  dependent.SetRow(1, Vector4(-1.75968504f, -0.817578554f, 2.51166534f, 2.87666988f));
  dependent.SetRow(2, Vector4(-0.0695328712f, -2.46107388f, 0.670463085f, -0.619580507f));
  dependent.SetRow(3, dependent.GetRow(0) + dependent.GetRow(1));
  // Checks the setup itself: if this sum rounded differently, the rows would not be dependent and
  // the next check would mean nothing.
  ASSERT_EQ(dependent(3, 0), -3.42772603f);
  EXPECT_EQ(dependent.Inverse(), Matrix4x4::Zero());
}

TEST(MatrixTest, PerspectiveMapsNearAndFarToOpenGlDepth) {
  const float fov = 60.0f, aspect = 16.0f / 9.0f, zNear = 0.3f, zFar = 1000.0f;
  const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
  // Half the view height at depth 1, tan(30 degrees) = 0.577. At depth 10 the top right corner of
  // the view is therefore at about (10.26, 5.77).
  const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);

  // MultiplyPoint divides by w, so these are depths after the perspective divide. The camera looks
  // along +z, hence the positive inputs.
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, zNear)).z, -1.0f, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, zFar)).z, 1.0f, 1e-4f);
  const float z = 10.0f;
  ExpectNear(p.MultiplyPoint(Vector3(halfHeight * aspect * z, halfHeight * z, z)).XY(), Vector2(1, 1), 1e-5f);
  ExpectNear(p.MultiplyPoint(Vector3(-halfHeight * aspect * z, -halfHeight * z, z)).XY(), Vector2(-1, -1), 1e-5f);
  // Clip w is the view depth: positive in front, negative behind.
  EXPECT_NEAR((p * Vector4(0, 0, 5, 1)).w, 5.0f, 1e-6f);
  // Points behind the camera must keep a negative w, because after the divide they could look like
  // points in front.
  EXPECT_LT((p * Vector4(0, 0, -5, 1)).w, 0.0f);
}

TEST(MatrixTest, OrthoMapsTheBoxToTheUnitCube) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 6, -1, 3, 0.5f, 20);
  ExpectNear(o.MultiplyPoint(Vector3(-4, -1, 0.5f)), Vector3(-1, -1, -1));
  ExpectNear(o.MultiplyPoint(Vector3(6, 3, 20)), Vector3(1, 1, 1));
  // The middle of the box, ((-4 + 6) / 2, (-1 + 3) / 2, (0.5 + 20) / 2), has to land on the
  // origin.
  ExpectNear(o.MultiplyPoint(Vector3(1, 1, 10.25f)), Vector3(0, 0, 0));
}

TEST(MatrixTest, LookAtIsTheCameraToWorldMatrix) {
  const Vector3 eye(1, 2, -10);
  // The offset from eye is (3, 0, 4), length 5, which is where the 5 below comes from.
  const Vector3 target(4, 2, -6);
  const Matrix4x4 camera = Matrix4x4::LookAt(eye, target, Vector3::Up());
  ExpectNear(camera.GetColumn(3), Vector4(eye, 1));
  ExpectNear(camera.MultiplyPoint3x4(Vector3(0, 0, 5)), target, 1e-5f);  // target is 5 m ahead
  // Eye and target share the same height, so the camera does not pitch and its up stays world up.
  ExpectNear(camera.MultiplyVector(Vector3::Up()), Vector3::Up());
  // The inverse takes world to camera space, as a view matrix does, so the target ends up straight
  // ahead on z.
  ExpectNear(camera.Inverse().MultiplyPoint3x4(target), Vector3(0, 0, 5), 1e-5f);
}

// ---------------------------------------------------------------- rects

TEST(RectTest, AccessorsAndMinMax) {
  const Rect r(1, 2, 4, 6);
  EXPECT_EQ(r.XMin(), 1.0f);
  EXPECT_EQ(r.XMax(), 5.0f);
  EXPECT_EQ(r.YMin(), 2.0f);
  EXPECT_EQ(r.YMax(), 8.0f);
  ExpectNear(r.Center(), Vector2(3, 5));
  ExpectNear(r.Size(), Vector2(4, 6));
  ExpectNear(r.Position(), Vector2(1, 2));
  // Rect equality is exact, but small whole numbers subtract without rounding: 5 - 1 = 4 and 8 - 2
  // = 6.
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
  EXPECT_NE(Rect(1, 2, 4, 6.5f), r);
}

TEST(RectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
  const Rect r(0, 0, 10, 5);
  struct Case {
    Vector2 p;
    bool inside;
  };
  // (0, 0) lies on both min edges and is inside, while (10, 2) and (5, 5) each lie on a max edge
  // and are outside.
  const Case cases[] = {{{0, 0}, true},           {{5, 2}, true},        {{10, 2}, false},     {{5, 5}, false},
                        {{9.999f, 4.999f}, true}, {{-0.001f, 2}, false}, {{5, -0.001f}, false}};
  for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
  EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));  // inside
  // Swapping the two must not matter, even when one contains the other and no edges cross.
  EXPECT_TRUE(Rect(2, 2, 1, 1).Overlaps(r));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edge
  // Its top is at -5 + 5 = 0, exactly r's bottom edge, so this tests touching in y as the line
  // above does in x.
  EXPECT_FALSE(r.Overlaps(Rect(0, -5, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(20, 20, 1, 1)));
}

}  // namespace
}  // namespace engine
