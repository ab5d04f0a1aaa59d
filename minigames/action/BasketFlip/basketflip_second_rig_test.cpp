// The second rig on a fixture of its own (the scene holds none): the joint poses and their states,
// the jump and its clip event, the debug keys, the path hand-over and the walker.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/world/Content.h"
#include "engine/physics/Joint.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/BasketFlip/SecondRig.h"
#include "minigames/action/kit/RagdollRig.h"

namespace {

using namespace engine;
using namespace Basketball::BasketFlip;

// Plain pointers into the built scene, with no ownership. They are null until Boot runs the scene
// builder.
struct Fixture {
  RagdollController* rig = nullptr;
  CharController* character = nullptr;
  BasicBezier* walker = nullptr;
  PathController* paths = nullptr;
  std::vector<BezierSpline*> splines;
};

// Builds the character with its ragdoll, animator and walker, plus two straight paths. The builder
// lambda holds f by reference, so the fixture must outlive the game that boots this content.
Content FixtureContent(Fixture& f) {
  Content content;
  content.AddScene("SecondRig", [&f](Scene&) {
    // Created inactive and activated at the end, so the components come alive with their
    // references already set. The paths are activated before the character.
    GameObject* root = GameObject::Create("Character", nullptr, false);
    Brisko::Action::RagdollRig ragdoll = Brisko::Action::BuildRagdoll(root->GetTransform());
    auto clip = std::make_shared<AnimationClip>("JumpIt", 0.5f, false);
    clip->SetCurve("Pelvis", AnimatedProperty::RotationY(), AnimationCurve{{0, 0}, {0.5f, 10}});
    // The event sits at 0.3 s of a 0.5 s clip, so the hand-over happens partway through the jump
    // and not at its end.
    clip->AddEvent(0.3f, RagdollController::JUMP_EVENT);
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Idle");
    base.AddState("JumpIt", clip);
    root->AddComponent<Animator>()->SetController(controller);
    f.rig = root->AddComponent<RagdollController>();
    f.rig->_joints = ragdoll.joints;
    f.walker = root->AddComponent<BasicBezier>();
    f.character = root->AddComponent<CharController>();
    f.character->_basicBezier = f.walker;
    f.character->_ragdollController = f.rig;
    GameObject* pathObject = GameObject::Create("Paths", nullptr, false);
    f.paths = pathObject->AddComponent<PathController>();
    for (int i = 0; i < 2; ++i) {
      auto* spline = GameObject::Create("Path " + std::to_string(i))->AddComponent<BezierSpline>();
      // Path 0 runs from z 0 to 5 and path 1 from z 5 to 10, so the two can be told apart by
      // position.
      spline->AddPoint({0, 0, static_cast<float>(i) * 5});
      spline->AddPoint({0, 0, static_cast<float>(i) * 5 + 5});
      f.paths->_targets.emplace_back(spline);
      f.splines.push_back(spline);
    }
    pathObject->SetActive(true);
    root->SetActive(true);
  });
  return content;
}

// A quaternion with w fixed at 1 and no normalising, as the poses write their targets: Raw(0, -1,
// 0) has length √2, not 1.
Quaternion Raw(float x, float y, float z) { return Quaternion(x, y, z, 1); }

// The rig must start in the idle pose with its animator off, since the joints drive the body. Each
// debug key then selects a pose and its state number.
TEST(BasketFlipSecondRig, PosesSetTheRawTargetsAndTheirStates) {
  Fixture f;
  engine::testing::TestGame game(FixtureContent(f));
  ASSERT_TRUE(game.Boot("SecondRig"));
  game.Step(1);
  const auto& joints = f.rig->_joints;
  ASSERT_EQ(joints.size(), 11u);
  EXPECT_FALSE(f.rig->GetComponent<Animator>()->Enabled());
  EXPECT_EQ(f.rig->CharacterCurrentState, 0);
  EXPECT_EQ(joints[5]->TargetRotation(), Raw(0, -1, 0));
  EXPECT_EQ(joints[8]->TargetRotation(), Raw(-0.18f, -0.6f, 0.9f));
  EXPECT_EQ(joints[0]->TargetRotation(), Quaternion::Identity());

  struct KeyCase {
    const char* key;
    int state;
    int joint;
    Quaternion target;
  };
  // The second q comes after w has returned the rig to state 0, so it shows that a pose can be
  // entered again, and checks joint 0, which started at identity.
  const KeyCase keys[] = {{"q", 3, 1, Raw(0, 0, -1.75f)},
                          {"e", 2, 9, Raw(0.8f, 0, 0)},
                          {"w", 0, 6, Raw(0.02f, -0.2f, -0.01f)},
                          {"q", 3, 0, Raw(0, 0, 0.1f)}};
  for (const KeyCase& k : keys) {
    SCOPED_TRACE(k.key);
    game.PressKey(k.key);
    game.Step(1);
    // The release gets a frame of its own, so the next key arrives as a new press.
    game.ReleaseKey(k.key);
    game.Step(1);
    EXPECT_EQ(f.rig->CharacterCurrentState, k.state);
    EXPECT_EQ(joints[k.joint]->TargetRotation(), k.target);
  }
}

// Follows one jump from the call to its clip event, then calls the event by hand until the paths
// run out.
TEST(BasketFlipSecondRig, JumpPlaysFromItsStartAndTheEventHandsOverTheNextPath) {
  Fixture f;
  engine::testing::TestGame game(FixtureContent(f));
  ASSERT_TRUE(game.Boot("SecondRig"));
  game.Step(1);
  Animator* animator = f.rig->GetComponent<Animator>();
  f.rig->JumpAction();
  EXPECT_EQ(f.rig->CharacterCurrentState, 1);
  EXPECT_TRUE(animator->Enabled());
  game.Step(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("JumpIt"));
  // One frame in, playback must be in the first fifth of the clip, which is 0.1 s of 0.5 s.
  EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
  // State 2 is reached through the clip's event, which also turns the animator off again and gives
  // the walker the first path.
  ASSERT_TRUE(game.StepUntil([&] { return f.rig->CharacterCurrentState == 2; }, 60));
  EXPECT_FALSE(animator->Enabled());
  EXPECT_EQ(f.rig->_joints[5]->TargetRotation(), Raw(-0.1f, 0.65f, 0.35f));
  EXPECT_EQ(f.walker->Spline(), f.splines[0]);
  f.rig->JumpEvent();
  EXPECT_EQ(f.walker->Spline(), f.splines[1]);
  // Both paths are used up, so the next one is null, and a further event passes that null on to
  // the walker.
  EXPECT_EQ(f.paths->GetPath(), nullptr);
  f.rig->JumpEvent();
  EXPECT_EQ(f.walker->Spline(), nullptr);
}

// Calls the walker and the turn directly with no frames in between, so each result comes from a
// single call.
TEST(BasketFlipSecondRig, WalkerAndTurnMoveAsWritten) {
  Fixture f;
  engine::testing::TestGame game(FixtureContent(f));
  ASSERT_TRUE(game.Boot("SecondRig"));
  game.Step(1);
  f.walker->SetSpline(f.splines[1]);
  f.walker->SetNormalizedT(1);
  Transform* t = f.walker->GetTransform();
  t->SetPosition({0, 0, 0});
  // Parameter 1 on path 1 is its end, z 10. A blend of 5 × 0.1 = 0.5 from z 0 lands at z 5.
  f.walker->Execute(0.1f);  // half way: 5 × 0.1
  EXPECT_NEAR(t->Position().z, 5.0f, 1e-3f);
  f.rig->FlipState();
  t->SetRotation(Quaternion::Identity());
  // In the flip state one call sets the speed to 2 and turns the body; back in idle the same call
  // must set it to 0 and leave the rotation alone.
  f.character->RotatationControl();
  EXPECT_FLOAT_EQ(f.character->_curRotateSpeed, 2);
  EXPECT_GT(Quaternion::Angle(Quaternion::Identity(), t->Rotation()), 0.5f);
  f.rig->IdleState();
  const Quaternion before = t->Rotation();
  f.character->RotatationControl();
  EXPECT_FLOAT_EQ(f.character->_curRotateSpeed, 0);
  EXPECT_NEAR(Quaternion::Angle(before, t->Rotation()), 0, 1e-3f);
}

}  // namespace
