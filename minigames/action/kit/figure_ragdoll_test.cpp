// The figure's ragdoll: what it adds to each part, and that it falls in one piece once let go.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/kit/FigureRagdoll.h"

namespace {

using namespace engine;
using namespace Brisko::Action;

TEST(FigureRagdoll, GivesEachPartABodyAColliderAndAJointToTheTorso) {
  FigureParts f;
  FigureRagdoll ragdoll;
  Content content;
  content.AddScene("Ragdoll", [&](Scene&) {
    GameObject* floor = GameObject::Create("Floor");
    floor->GetTransform()->SetPosition({0, -0.1f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({10, 0.2f, 10});
    FigureStyle style;
    style.tag = "Player";
    f = BuildFigure("Figure", nullptr, style);
    ragdoll = AddFigureRagdoll(f);
  });
  engine::testing::TestGame game(std::move(content));
  ASSERT_TRUE(game.Boot("Ragdoll"));

  const struct {
    Transform* part;
    float mass;
  } rows[] = {{f.torso, 30}, {f.armL, 4}, {f.armR, 4}, {f.legL, 8}, {f.legR, 8}};
  ASSERT_EQ(ragdoll.bodies.size(), 5u);
  ASSERT_EQ(ragdoll.colliders.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(rows[i].part->GetGameObject()->Name());
    EXPECT_EQ(ragdoll.bodies[i]->GetGameObject(), rows[i].part->GetGameObject());
    EXPECT_FLOAT_EQ(ragdoll.bodies[i]->Mass(), rows[i].mass);
    EXPECT_TRUE(ragdoll.bodies[i]->IsKinematic());
    EXPECT_NE(dynamic_cast<CapsuleCollider*>(ragdoll.colliders[i]), nullptr);
    EXPECT_TRUE(ragdoll.colliders[i]->GetGameObject()->CompareTag("Player"));
    auto* joint = rows[i].part->GetGameObject()->GetComponent<CharacterJoint>();
    if (i == 0) {
      EXPECT_EQ(joint, nullptr);
      continue;
    }
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->ConnectedBody(), ragdoll.bodies[0]);
    EXPECT_FLOAT_EQ(joint->SwingLimit1(), 70);
    EXPECT_FLOAT_EQ(joint->SwingLimit2(), 70);
    EXPECT_FLOAT_EQ(joint->TwistLimit(), 30);
  }
  // The torso's capsule reaches over the head's top (1.0 above the hips).
  auto* torso = static_cast<CapsuleCollider*>(ragdoll.colliders[0]);
  EXPECT_GT(torso->Center().y + torso->Height() / 2, 1.0f);

  // Let go and pushed, it falls and lies on the floor in one piece.
  for (Rigidbody* body : ragdoll.bodies) body->SetIsKinematic(false);
  game.Step(1);
  ragdoll.bodies[0]->SetVelocity({0, 0, 2.5f});  // a push: a figure standing exactly upright may balance
  game.StepSeconds(3);
  const Vector3 hips = f.torso->Position();
  EXPECT_TRUE(std::isfinite(hips.x) && std::isfinite(hips.y) && std::isfinite(hips.z));
  EXPECT_LT(hips.y, 0.6f);
  EXPECT_GT(hips.y, -0.05f);
  for (Transform* limb : {f.armL, f.armR, f.legL, f.legR}) EXPECT_LT((limb->Position() - hips).Magnitude(), 1.0f);
}

}  // namespace
