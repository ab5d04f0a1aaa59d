/*
 * Checks spline evaluation, length, extra data and generated handles, then a walker that travels
 * along the spline. Points are given in the object's local space while positions and lengths come
 * back in world space, so several tests move or scale the transform. The parameter t is shared
 * equally between segments whatever their length; the distance-based calls convert through arc
 * length instead. Each test fills the empty spline made in SetUp.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/TestGame.h"
#include "engine/tween/BezierSpline.h"
#include "engine/tween/SplineWalker.h"

namespace engine {
namespace {

class SplineTest : public ::testing::Test {
 protected:
  testing::TestGame game;
  BezierSpline* spline = nullptr;
  void SetUp() override {
    game.Boot();
    spline = GameObject::Create("Spline")->AddComponent<BezierSpline>();
  }
};

// Compares axis by axis, so a failure shows which component is off; the label says which check it
// was.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const char* what = "") {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
  EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST_F(SplineTest, CubicSegmentsInWorldSpace) {
  // The z offset of 10 appears in every expected position, which proves that local points are
  // turned into world space.
  spline->GetTransform()->SetPosition({0, 0, 10});
  spline->SetPoints({
      {{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {}},
      {{2, 0, 0}, {2, 1, 0}, {2, -1, 0}, {}},
      {{4, 0, 0}, {4, 0, 0}, {4, 0, 0}, {}},
  });
  // Segment 0 at its middle: (P0 + 3 C0 + 3 C1 + P1) / 8.
  ExpectNear(spline->GetPoint(0.25f), {1, 0.75f, 10}, 1e-5f, "mid first segment");
  // With two segments, t = 0, 0.5 and 1 fall on the three anchors. The midpoint above is y = (0 +
  // 3 + 3 + 0) / 8 = 0.75.
  ExpectNear(spline->GetPoint(0.0f), {0, 0, 10}, 1e-6f);
  ExpectNear(spline->GetPoint(0.5f), {2, 0, 10}, 1e-5f);
  ExpectNear(spline->GetPoint(1.0f), {4, 0, 10}, 1e-5f);
  ExpectNear(spline->GetPoint(7.0f), {4, 0, 10}, 1e-5f, "clamped");
  ExpectNear(spline->GetPoint(NAN), {0, 0, 10}, 1e-5f, "NaN reads the start");
  ExpectNear(spline->GetTangent(0.0f), {0, 1, 0}, 1e-5f, "along the first handle");
  ExpectNear(spline->GetTangent(0.25f), {1, 0, 0}, 1e-5f, "level at the top of the arch");
  // The last handle coincides with its anchor, so the derivative is zero there and gives no
  // direction; the line from (2, 0, 0) to (4, 0, 0) is used.
  ExpectNear(spline->GetTangent(1.0f), {1, 0, 0}, 1e-5f, "controls on the anchor: the chord");
}

// The points form a 3-4-5 triangle with straight sides: 7 units open, 12 closed.
TEST_F(SplineTest, LoopClosesAndLengthAndDistancesAreEven) {
  for (const Vector3& p : {Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(3, 4, 0)}) spline->AddPoint(p);
  EXPECT_NEAR(spline->Length(), 7.0f, 1e-4f);
  // 1.5 is half of the first side, so half of the first t range. A distance of 5 is 2 units into
  // the side of 4, giving 0.5 + 0.25 = 0.75.
  EXPECT_NEAR(spline->NormalizedTAtDistance(1.5f), 0.25f, 1e-4f);
  EXPECT_NEAR(spline->NormalizedTAtDistance(5.0f), 0.75f, 1e-4f);
  ExpectNear(spline->GetPointUniform(5.0f / 7.0f), {3, 2, 0}, 1e-3f);
  EXPECT_FLOAT_EQ(spline->NormalizedTAtDistance(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(spline->NormalizedTAtDistance(100.0f), 1.0f);

  spline->SetLoop(true);
  EXPECT_NEAR(spline->Length(), 12.0f, 1e-4f) << "the closing segment counts";
  // Closing makes three segments, so 5/6 is the middle of the side from (3, 4, 0) back to the
  // origin.
  ExpectNear(spline->GetPoint(5.0f / 6.0f), {1.5f, 2, 0}, 1e-4f);

  // No spline method is called here, so a cached length has to notice the transform change by
  // itself.
  spline->GetTransform()->SetLocalScale({2, 2, 2});
  EXPECT_NEAR(spline->Length(), 24.0f, 1e-3f) << "re-measured once the object changed";
}

TEST_F(SplineTest, ExtraDataUsesTheCallersInterpolator) {
  const Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
  spline->AddPoint({0, 0, 0}, {a.x, a.y, a.z, a.w});
  spline->AddPoint({1, 0, 0}, {b.x, b.y, b.z, b.w});
  spline->AddPoint({2, 0, 0}, {0, 0, 0, 8});
  // t = 0.75 is the middle of the second segment. Without an interpolator the four numbers are
  // blended one by one.
  const Vector4 plain = spline->GetExtraData(0.75f);
  EXPECT_NEAR(plain.w, 0.5f * b.w + 0.5f * 8.0f, 1e-5f);
  // The callback receives the data of the two neighbouring points and the t within their segment:
  // 0.25 overall becomes 0.5 here, which gives 45 degrees.
  auto asQuaternion = [](const Vector4& x, const Vector4& y, float t) {
    const Quaternion q = Quaternion::LerpUnclamped({x.x, x.y, x.z, x.w}, {y.x, y.y, y.z, y.w}, t);
    return Vector4(q.x, q.y, q.z, q.w);
  };
  const Vector4 half = spline->GetExtraData(0.25f, asQuaternion);
  EXPECT_NEAR(Quaternion::Angle({half.x, half.y, half.z, half.w}, Quaternion::Euler(0, 45, 0)), 0.0f, 0.01f);
}

TEST_F(SplineTest, DegenerateSplines) {
  spline->GetTransform()->SetPosition({1, 2, 3});
  ExpectNear(spline->GetPoint(0.5f), {1, 2, 3}, 1e-6f, "no point: the object's position");
  EXPECT_FLOAT_EQ(spline->Length(), 0.0f);
  // A length of zero must not end up as a divisor.
  EXPECT_FLOAT_EQ(spline->NormalizedTAtDistance(1.0f), 0.0f);
  spline->AddPoint({1, 0, 0}, {1, 2, 3, 4});
  ExpectNear(spline->GetPoint(0.5f), {2, 2, 3}, 1e-6f, "one point");
  EXPECT_FLOAT_EQ(spline->GetExtraData(0.3f).w, 4.0f);
  spline->AddPoint({1, 0, 0});  // two anchors in one place
  EXPECT_FLOAT_EQ(spline->Length(), 0.0f);
  // Coinciding anchors have no direction, so only a finite result is asked for.
  const Vector3 tangent = spline->GetTangent(0.5f);
  EXPECT_TRUE(std::isfinite(tangent.x) && std::isfinite(tangent.y) && std::isfinite(tangent.z));
  spline->RemovePoint(5);  // out of range: nothing
  EXPECT_EQ(spline->Count(), 2);
}

TEST_F(SplineTest, AutoHandlesPassThroughTheAnchorsSmoothly) {
  for (const Vector3& p : {Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(2, 0, 0)}) spline->AddPoint(p);
  spline->AutoConstructHandles();
  ExpectNear(spline->GetPoint(0.5f), {1, 1, 0}, 1e-5f);
  ExpectNear(spline->GetTangent(0.5f), {1, 0, 0}, 1e-5f, "level at the middle anchor");
  // A straight first segment would read exactly 0.5 here.
  EXPECT_GT(spline->GetPoint(0.25f).y, 0.5f) << "bowed, not straight";
}

// At speed 5 one pass of the 10 units takes 2 s. 3 s is held at the end; 2.5 s is 12.5 units,
// which wraps to 2.5 or turns back to 7.5.
TEST_F(SplineTest, WalkerTravelModes) {
  for (const Vector3& p : {Vector3(0, 0, 0), Vector3(10, 0, 0)}) spline->AddPoint(p);
  struct Case {
    WalkerTravel travel;
    float seconds;
    float expectedX;
    bool forward;
  } cases[] = {
      {WalkerTravel::Once, 3.0f, 10.0f, true},
      {WalkerTravel::Loop, 2.5f, 2.5f, true},
      {WalkerTravel::PingPong, 2.5f, 7.5f, false},
  };
  for (const Case& c : cases) {
    auto* walker = GameObject::Create("Walker")->AddComponent<SplineWalker>();
    walker->spline = spline;
    walker->speed = 5.0f;
    walker->travel = c.travel;
    // Frame updates are off, so the Execute calls alone move these walkers, and they stay put when
    // the game steps below.
    walker->executeOnUpdate = false;
    // Ten short steps make the wrap or turn happen between calls, where carried state matters.
    for (int i = 0; i < 10; ++i) walker->Execute(c.seconds / 10.0f);
    EXPECT_NEAR(walker->GetTransform()->Position().x, c.expectedX, 5e-3f) << static_cast<int>(c.travel);
    EXPECT_EQ(walker->MovingForward(), c.forward) << static_cast<int>(c.travel);
  }
  // Driven by the frame, and facing along the way.
  auto* walker = GameObject::Create("Runner")->AddComponent<SplineWalker>();
  // executeOnUpdate keeps its default here, and stepping the game is what moves this walker.
  walker->spline = spline;
  walker->lookForward = true;
  walker->speed = 10.0f;
  game.StepSeconds(0.5);
  EXPECT_NEAR(walker->GetTransform()->Position().x, 5.0f, 0.2f);
  ExpectNear(walker->GetTransform()->Forward(), {1, 0, 0}, 1e-4f);
  // A NaN step must not enter the stored position, because every later step would inherit it.
  walker->Execute(NAN);  // ignored
  EXPECT_TRUE(std::isfinite(walker->NormalizedT()));
}

}  // namespace
}  // namespace engine
