// The spring-chain rope: one worked step, the coincident-point fallback, the manager's ping-pong
// force and its direction, holding and releasing the hung transform, and the drawn line.
#include "minigames/action/BasketRope/basket_rope_test_support.h"

#include "minigames/action/BasketRope/PendulumSystem.h"

namespace {

using namespace basket_rope_test;

void ExpectNear(Vector2 got, Vector2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
}

struct Chain {
  GameObject* attach;
  GameObject* owner;
  PendulumManager* manager;
  LineRenderer* line;
};

// Builds a chain at rest with simulation and drawing off, so it moves only when a test steps it or
// switches the simulation on.
Chain MakeChain(int points, float length) {
  Chain c;
  c.attach = GameObject::Create("Attach");
  // The owner stays inactive until both components are on it, so the manager's Awake finds the
  // line renderer.
  c.owner = GameObject::Create("Chain", nullptr, false);
  c.line = c.owner->AddComponent<LineRenderer>();
  c.manager = c.owner->AddComponent<PendulumManager>();
  c.owner->SetActive(true);
  // Must come before PendulumInit, which places every point at the attach point.
  c.manager->PendulumSys()._attachPoint = Ref<Transform>(c.attach->GetTransform());
  c.manager->PendulumInit(points, length, false, false);
  return c;
}

TEST(BasketRopeChain, OneStepOfThreePointsKeepsTheDistanceDampsAndAddsTheForce) {
  BasketRopeGame g;
  Chain c = MakeChain(3, 0.5f);  // each point 0.5 × 3 = 1.5 from the one before
  PendulumSystem& sys = c.manager->PendulumSys();
  ASSERT_EQ(sys._springs.size(), 3u);
  ASSERT_EQ(sys.SpringPoints.size(), 3u);
  EXPECT_EQ(c.line->PositionCount(), 3);
  sys.Friction = 0.5f;  // the velocity is multiplied by 0.5 × (1 − 0.5)
  sys.Force = {0.1f, -0.2f};
  // This constructor sets the previous and current values alike, so the step's velocity is
  // measured from (2, 0).
  sys._springs[1] = PendulumSpring({2, 0});
  sys._springs[1].VelocityValue = {0, 1};
  sys._springs[2] = PendulumSpring({0, -3});
  sys.Update();
  ExpectNear(sys._springs[0].CurrentValue, {0, 0}, "the attach point");
  // (2, 0) moves by its velocity to (2, 1), which is 2.236 from the origin; scaled to 1.5 it lands
  // on (1.3416, 0.6708).
  ExpectNear(sys._springs[1].CurrentValue, {1.3416408f, 0.6708204f}, "point 1, moved by its velocity, then 1.5 out");
  ExpectNear(sys._springs[1].PrevValue, {1.3416408f, 0.6708204f}, "point 1's previous");
  // The displacement (-0.6584, 0.6708) times 0.25 is (-0.1646, 0.1677); adding the force (0.1,
  // -0.2) gives this value.
  ExpectNear(sys._springs[1].VelocityValue, {-0.0645898f, -0.0322949f}, "point 1's velocity");
  // Measured from point 1's new place, not from (2, 0): the offset (-1.3416, -3.6708) is shortened
  // from 3.908 to 1.5.
  ExpectNear(sys._springs[2].CurrentValue, {0.8267229f, -0.7380300f}, "point 2, 1.5 from point 1's new place");
  ExpectNear(sys._springs[2].VelocityValue, {0.3066807f, 0.3654925f}, "point 2's velocity");
  EXPECT_NEAR((sys._springs[2].CurrentValue - sys._springs[1].CurrentValue).Magnitude(), 1.5f, 1e-5f);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(sys.SpringPoints[i].x, sys._springs[i].CurrentValue.x);
    EXPECT_FLOAT_EQ(sys.SpringPoints[i].y, sys._springs[i].CurrentValue.y);
    EXPECT_FLOAT_EQ(sys.SpringPoints[i].z, 0);
  }
}

TEST(BasketRopeChain, CoincidentPointsHangStraightDownWithNoNaN) {
  BasketRopeGame g;
  Chain c = MakeChain(4, 0.25f);  // every point starts on the attach point
  c.attach->GetTransform()->SetPosition({1, 2, 0});
  // Run again because MakeChain placed the points while the attach point was still at the origin.
  c.manager->PendulumSys().Init(4, 0.25f);
  // Friction can't affect the positions checked here: the points start with no velocity, and
  // damping comes after placement.
  c.manager->PendulumSys().Friction = 0.3f;
  c.manager->PendulumSys().Update();
  const auto& points = c.manager->PendulumSys().SpringPoints;
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].y)) << i;
    EXPECT_NEAR(points[i].x, 1, 1e-5f) << i;
    // Points 1 and 3 sit on the point before them and drop 0.25 × 4 below it; point 2 lies on
    // the line back up to its own start.
    EXPECT_NEAR(points[i].y, i % 2 ? 1 : 2, 1e-5f) << i;
  }
}

TEST(BasketRopeChain, TheSidewaysForcePingPongsAndItsDirectionTurnsAtTheEnds) {
  BasketRopeGame g;
  Chain c = MakeChain(3, 0.5f);
  c.manager->PendulumValue = 2;
  c.manager->PendulumStep = 1;
  struct Row {
    float xLerp, force;
    float direction;
  };
  // Steps of 0.05: the force climbs from −2 to +2 over one unit of _xLerp, then back.
  const std::vector<Row> rows{{0.25f, -1, 1}, {0.5f, 0, 1}, {0.75f, 1, 1}, {1.25f, 1, -1}, {1.5f, 0, -1}, {2.25f, -1, 1}};
  float at = 0;
  for (const Row& row : rows) {
    // The small margin keeps rounding in the summed 0.05 steps from adding one step too many.
    while (at < row.xLerp - 1e-4f) {
      c.manager->Step(0.05f);
      at += 0.05f;
    }
    EXPECT_NEAR(c.manager->_xLerp, row.xLerp, 1e-4f);
    EXPECT_NEAR(c.manager->PendulumSys().Force.x, row.force, 1e-3f) << row.xLerp;
    EXPECT_EQ(c.manager->Direction(), row.direction) << row.xLerp;
    EXPECT_NEAR(c.manager->prevVal, row.force, 1e-3f);
  }
}

TEST(BasketRopeChain, HoldItHangsTheTransformOnTheLastPointAndReleaseItLetsGo) {
  BasketRopeGame g;
  Chain c = MakeChain(3, 0.5f);
  c.attach->GetTransform()->SetPosition({0.5f, 4, 0});
  GameObject* hung = GameObject::Create("Hung");
  // The z of 3 is there to be overwritten: a held transform is put on the chain's plane at z 0.
  hung->GetTransform()->SetPosition({0, 0, 3});
  c.manager->HoldIt(hung->GetTransform());
  c.manager->PendulumSys().Update();
  const Vector3 last = c.manager->PendulumSys().SpringPoints.back();
  EXPECT_LT((hung->GetTransform()->Position() - Vector3{last.x, last.y, 0}).Magnitude(), 1e-5f);
  EXPECT_EQ(c.manager->ReleaseIt(), hung->GetTransform());
  // Moved far from the chain, so any further write by Update would show.
  hung->GetTransform()->SetPosition({9, 9, 9});
  c.manager->PendulumSys().Update();
  EXPECT_LT((hung->GetTransform()->Position() - Vector3{9, 9, 9}).Magnitude(), 1e-5f);
}

TEST(BasketRopeChain, WhileDrawingTheLineIsTheChainsPoints) {
  BasketRopeGame g;
  Chain c = MakeChain(5, 0.2f);
  c.attach->GetTransform()->SetPosition({0, 5, 0});
  c.manager->PendulumValue = 0.05f;
  // Step rewrites only Force.x, so this downward pull stays constant through the run.
  c.manager->PendulumSys().Force.y = -0.02f;
  c.manager->DoSimulation(true);
  // PendulumInit left drawing off; this sets the manager's flag and enables the renderer together.
  c.manager->DrawRope(true);
  EXPECT_TRUE(c.line->Enabled());
  for (int i = 0; i < 30; ++i) {
    g.Game().Step();
    const auto& points = c.manager->PendulumSys().SpringPoints;
    ASSERT_EQ(c.line->PositionCount(), static_cast<int>(points.size()));
    for (size_t k = 0; k < points.size(); ++k) {
      EXPECT_LT((c.line->GetPosition(static_cast<int>(k)) - points[k]).Magnitude(), 1e-6f) << i << " " << k;
    }
  }
  // Shows that the simulation really ran; a chain that never moved could match its line as well.
  EXPECT_GT(c.manager->_xLerp, 0);
  c.manager->DrawRope(false);
  EXPECT_FALSE(c.line->Enabled());
}

}  // namespace
