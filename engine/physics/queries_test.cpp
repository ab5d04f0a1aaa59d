// Raycasts, sphere casts and overlaps.
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/physics_test_helpers.h"

namespace engine {
namespace {

using physics_test::MakeBall;
using physics_test::MakeBox;
using testing::TestGame;

TEST(Raycast, SkipsTheColliderItStartsInAndIgnoreRaycastByDefault) {
  TestGame game;
  game.Boot();
  // The ray starts at this ball's centre, so a hit on the ball itself would hide the target.
  Rigidbody* s = MakeBall("S", {0, 0, 0}, 0.5f, false);
  GameObject* hidden = MakeBox("Hidden", {2, 0, 0}, {0.5f, 2, 2});
  // Layer 2 is left out of the default mask, so the ray passes through this box although it is
  // nearer.
  hidden->SetLayer(2);
  GameObject* target = MakeBox("Target", {5, 0, 0}, {1, 2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(s->GetTransform()->Position(), {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject, target);
  // The target is 1 wide and centred at x = 5, so its near face is at 4.5.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // With every layer, the hidden box is in the way; a short ray reaches nothing.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::kInfinity, LayerMask::Everything));
  EXPECT_EQ(hit.gameObject, hidden);
  // The default mask skips the hidden box again, and the target's face at 4.5 is beyond the 3.0
  // limit.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 3.0f));
}

TEST(Raycast, TriggersFollowTheGlobalSwitchAndHitsNameTheBodysObject) {
  TestGame game;
  game.Boot();
  MakeBox("Volume", {2, 0, 0}, {1, 1, 1}, true);
  GameObject* root = GameObject::Create("Root");
  root->GetTransform()->SetPosition({5, 0, 0});
  root->AddComponent<Rigidbody>()->SetIsKinematic(true);
  GameObject* part = GameObject::Create("Part", root->GetTransform());
  // The part has no body of its own and so belongs to the root's: a hit gives the root as
  // gameObject, while collider still leads to the part.
  part->AddComponent<BoxCollider>();
  GameObject* other = GameObject::Create("Other", root->GetTransform());
  other->GetTransform()->SetLocalPosition({0, 3, 0});
  other->AddComponent<SphereCollider>();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject->Name(), "Volume");
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject, root);
  EXPECT_EQ(hit.collider->GetGameObject(), part);
  // The query's own argument overrides the global switch, which is still off here.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::kInfinity, LayerMask::DefaultRaycastLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject->Name(), "Volume");
  // The second collider of the same body is told apart.
  ASSERT_TRUE(Physics::Raycast({5, 6, 0}, {0, -1, 0}, hit));
  // Coming down from y = 6, the ray meets the sphere at y = 3 before the part at y = 0.
  EXPECT_EQ(hit.collider->GetGameObject(), other);
  // Counts the volume and the part; the sphere at y = 3 is off this ray.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, LayerMask::Everything,
                                QueryTriggerInteraction::Collide)
                .size(),
            2u);
}

TEST(Raycast, SeesTransformWritesBeforeTheNextStep) {
  TestGame game;
  game.Boot();
  GameObject* box = MakeBox("Box", {5, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  // No step runs between the write and the query, so the query itself has to pick up the new
  // position.
  box->GetTransform()->SetPosition({5, 10, 0});
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  // Centred at y = 10 and 30 tall, the box reaches from -5 to 25 and crosses the ray again.
  box->GetComponent<BoxCollider>()->SetSize({1, 30, 1});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
}

TEST(Raycast, BadArgumentsReturnNoHit) {
  TestGame game;
  game.Boot();
  MakeBox("Box", {5, 0, 0}, {1, 1, 1});
  const float nan = std::nanf("");
  // Cleared so that the count below covers just the two NaN calls.
  game.Log().ClearCaptured();
  EXPECT_FALSE(Physics::Raycast({nan, 0, 0}, {1, 0, 0}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, nan));
  EXPECT_EQ(game.Log().Count(LogLevel::Error), 2u);
  // A zero direction and a negative distance must also miss, but the error count was taken before
  // them, so the test does not say whether they log.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, -1.0f));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, nan).empty());
}

TEST(SphereCast, HitsTheFirstColliderAlongTheSweep) {
  TestGame game;
  game.Boot();
  // The box's underside is at y = 0.3: a sweep of radius 0.5 along y = 0 touches it, while a bare
  // ray and a radius of 0.2 pass beneath.
  GameObject* box = MakeBox("Box", {5, 0.8f, 0}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.gameObject, box);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.2f, {1, 0, 0}, hit));
}

TEST(OverlapSphere, ListsTouchingCollidersByMask) {
  TestGame game;
  game.Boot();
  GameObject* a = MakeBox("A", {1, 0, 0}, {1, 1, 1});
  // Its underside at y = 0.7 is inside the radius of 1, though its centre is not: overlap goes by
  // the shape.
  GameObject* b = MakeBox("B", {0, 1.2f, 0}, {1, 1, 1});
  b->SetLayer(8);
  MakeBox("Far", {9, 0, 0}, {1, 1, 1});
  Rigidbody* ball = MakeBall("Ball", {-1, 0, 0}, 0.5f, false);
  std::vector<Collider*> found;
  EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1.0f, found), 3);
  // Masking out layer 8 drops B and leaves A and the ball.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, ~LayerMask::Bit(8)).size(), 2u);
  // Searches the whole list, so the test does not rely on the order of the results.
  auto has = [&](GameObject* o) {
    return std::any_of(found.begin(), found.end(), [&](Collider* c) { return c->GetGameObject() == o; });
  };
  EXPECT_TRUE(has(a) && has(b) && has(ball->GetGameObject()));
}

TEST(Colliders, ShapesReportBoundsAndInsidePoints) {
  TestGame game;
  game.Boot();
  GameObject* o = GameObject::Create("Capsule");
  o->GetTransform()->SetPosition({1, 2, 3});
  o->GetTransform()->SetLocalScale({2, 2, 2});
  auto* capsule = o->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.25f);
  capsule->SetHeight(2);
  const ColliderBounds b = capsule->Bounds();
  // Scale 2 doubles both sizes: half of height 2 becomes 2, and radius 0.25 becomes 0.5.
  EXPECT_NEAR(b.extents.y, 2.0f, 0.05f);
  EXPECT_NEAR(b.extents.x, 0.5f, 0.05f);
  // 1.4 above the centre on the axis is within the half height of 2; the next point, 0.6 to the
  // side, is outside the radius of 0.5.
  EXPECT_TRUE(capsule->ContainsPoint({1, 3.4f, 3}));
  EXPECT_FALSE(capsule->ContainsPoint({1.6f, 2, 3}));

  GameObject* m = GameObject::Create("Mesh");
  auto* mesh = m->AddComponent<MeshCollider>();
  mesh->SetMesh({{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3}});
  RaycastHit hit;
  // The ray comes down on the diagonal that the two triangles share, so a gap along that edge
  // would show as a miss.
  ASSERT_TRUE(Physics::Raycast({0.5f, 3, 0.5f}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject, m);
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  game.Log().ClearCaptured();
  // Index 5 points past the single vertex, and the mesh must report that as an error.
  mesh->SetMesh({{{0, 0, 0}}, {0, 0, 5}});
  EXPECT_TRUE(game.Log().Contains(LogLevel::Error, "out of range"));
}

}  // namespace
}  // namespace engine
