/*
 * Checks that tweens can drive a kinematic body's position and its drag; it runs 0.6 seconds,
 * longer than the 0.5 second tweens, so both must have arrived at their end values.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsTweens.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/TestGame.h"

using namespace engine;

namespace {

TEST(TweenTargets, AKinematicBodyTweensAlongAndItsDragTweens) {
  engine::testing::TestGame game;
  game.Boot();
  GameObject* go = GameObject::Create("Platform");
  auto* body = go->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Tweens::To(BodyPositionOf(body), Vector3(2, 0, 0), 0.5f).SetEase(Ease::Linear);
  Tweens::To(DragOf(body), 3.0f, 0.5f).SetEase(Ease::Linear);
  game.StepSeconds(0.6);
  EXPECT_NEAR(go->GetTransform()->Position().x, 2.0f, 1e-3f);
  EXPECT_FLOAT_EQ(body->Drag(), 3.0f);
}

}  // namespace
