// The ragdoll rig on fixtures: its build, a settle over a floor, nested against flat bones, poses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestGame.h"
#include "minigames/action/kit/RagdollRig.h"

namespace {

using namespace engine;
using namespace Brisko::Action;

// A simulation that blows up leaves NaN or infinity in a position. The height check alone would
// let an infinite y through and says nothing of x and z, so all three components are tested.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The box is 1 high and centred at y = -0.5, which puts its top face at y = 0. The settle test
// relies on that when it expects bones to stay above zero.
GameObject* Floor() {
  GameObject* floor = GameObject::Create("Floor");
  floor->GetTransform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  return floor;
}

TEST(RagdollRig, BuildsTwelveNestedBodiesElevenJointsAndFiftyNineKilograms) {
  engine::testing::TestGame game;
  ASSERT_TRUE(game.Boot());
  GameObject* holder = GameObject::Create("Pin");
  holder->GetTransform()->SetPosition({3, 0.95f, -2});
  RagdollRigSpec rigSpec;
  rigSpec.layer = 5;
  const RagdollRig rig = BuildRagdoll(holder->GetTransform(), rigSpec);

  // These two are assertions, not expectations, because the loop below indexes bodies up to 11 and
  // joints up to 10; a shorter list has to end the test here.
  ASSERT_EQ(rig.bodies.size(), 12u);
  ASSERT_EQ(rig.joints.size(), 11u);
  EXPECT_EQ(rig.root, rig.bodies[0]->GetGameObject());
  EXPECT_EQ(rig.root->GetTransform()->Parent(), holder->GetTransform());
  EXPECT_LT((rig.root->GetTransform()->Position() - Vector3{3, 0.95f, -2}).Magnitude(), 1e-5f);

  // Paths below the holder, in body order: clips name bones this way.
  const char* paths[12] = {"Pelvis",
                           "Pelvis/Chest",
                           "Pelvis/Thigh.L",
                           "Pelvis/Thigh.R",
                           "Pelvis/Thigh.L/Shin.L",
                           "Pelvis/Thigh.R/Shin.R",
                           "Pelvis/Chest/UpperArm.L",
                           "Pelvis/Chest/UpperArm.R",
                           "Pelvis/Chest/UpperArm.L/Forearm.L",
                           "Pelvis/Chest/UpperArm.R/Forearm.R",
                           "Pelvis/Thigh.L/Shin.L/Foot.L",
                           "Pelvis/Thigh.R/Shin.R/Foot.R"};
  float mass = 0;
  for (int i = 0; i < 12; ++i) {
    Transform* bone = holder->GetTransform()->Find(paths[i]);
    ASSERT_NE(bone, nullptr) << paths[i];
    // The same transform is reached by path, by body index and by bone name, which ties the
    // hierarchy, the order of the bodies and the order of BONE_NAMES together. Reordering one of
    // them alone fails here.
    EXPECT_EQ(bone, rig.bodies[i]->GetTransform()) << paths[i];
    EXPECT_EQ(rig.Bone(RagdollRig::BONE_NAMES[i]), bone) << paths[i];
    EXPECT_TRUE(rig.bodies[i]->IsKinematic()) << paths[i];
    EXPECT_EQ(bone->GetGameObject()->Layer(), 5) << paths[i];
    mass += rig.bodies[i]->Mass();
    // The pelvis is body 0 and has no joint, so joint i - 1 belongs to body i. Shin.L, for
    // example, is body 4 and carries joint 3, whose connected body is its parent Thigh.L.
    if (i > 0) {
      EXPECT_EQ(rig.joints[i - 1]->GetGameObject(), bone->GetGameObject()) << "joint " << i - 1;
      EXPECT_EQ(rig.joints[i - 1]->ConnectedBody()->GetTransform(), bone->Parent()) << "joint " << i - 1;
    }
  }
  EXPECT_NEAR(mass, 59, 1e-4f);
  // The head hangs under the chest as a plain child without a body, so Bone returns null for it
  // while a search by path finds it.
  EXPECT_EQ(rig.Bone("Head"), nullptr);
  EXPECT_NE(holder->GetTransform()->Find("Pelvis/Chest/Head"), nullptr);
  // Head top about 1.8 m above the feet.
  const float feet = rig.Bone("Foot.L")->Position().y - 0.03f;
  // The offsets go from the two transforms' positions to the sole and the crown. The tolerance
  // accepts a height from 1.71 to 1.81.
  const float top = holder->GetTransform()->Find("Pelvis/Chest/Head")->Position().y + 0.12f;
  EXPECT_NEAR(top - feet, 1.76f, 0.05f);

  SetKinematic(rig, false);
  for (Rigidbody* body : rig.bodies) EXPECT_FALSE(body->IsKinematic());
  SetKinematic(rig, true);
  for (Rigidbody* body : rig.bodies) EXPECT_TRUE(body->IsKinematic());
}

// Each joint's anchor on its bone and the same point's rest place on the connected bone.
struct JointEnds {
  Transform* bone;
  Vector3 anchor;
  Transform* up;
  Vector3 upLocal;
  // Takes both stored points to world space and measures between them. The bones may turn about
  // the joint without changing the result; it grows only when the joint is pulled apart.
  float Gap() const { return (bone->TransformPoint(anchor) - up->TransformPoint(upLocal)).Magnitude(); }
};

TEST(RagdollRig, MadeDynamicOverAFloorItSettlesWithinFourSecondsAndStaysJoined) {
  engine::testing::TestGame game;
  ASSERT_TRUE(game.Boot());
  Floor();
  GameObject* holder = GameObject::Create("Holder");
  holder->GetTransform()->SetPosition({0, 1.1f, 0});
  const RagdollRig rig = BuildRagdoll(holder->GetTransform());
  std::vector<JointEnds> ends;
  for (ConfigurableJoint* joint : rig.joints) {
    Transform* bone = joint->GetTransform();
    Transform* up = joint->ConnectedBody()->GetTransform();
    // Recorded before the first step, while the bones still have their built pose. The anchor goes
    // out to world space and back into the connected bone's space, so the gap starts at zero
    // whatever the anchor is.
    ends.push_back({bone, joint->Anchor(), up, up->InverseTransformPoint(bone->TransformPoint(joint->Anchor()))});
  }
  game.StepSeconds(0.1f);
  SetKinematic(rig, false);
  // Body 1 is the chest. An impulse of 30 spread over the rig's 59 kg gives its centre of mass
  // about 0.5 m/s, and pushing above the pelvis also tips the rig.
  rig.bodies[1]->AddForce({0, 0, 30}, ForceMode::Impulse);  // topple it, not just drop it
  game.StepSeconds(4);
  for (Rigidbody* body : rig.bodies) {
    const Vector3 p = body->GetTransform()->Position();
    EXPECT_TRUE(Finite(p)) << body->Name();
    // The floor's top is at 0, so a bone centre at or below it has sunk into the floor or fallen
    // past its edge.
    EXPECT_GT(p.y, 0) << body->Name();
    EXPECT_LT(body->Velocity().Magnitude(), 0.2f) << body->Name();
  }
  for (size_t i = 0; i < ends.size(); ++i) EXPECT_LT(ends[i].Gap(), 0.1f) << "joint " << i;
}

TEST(RagdollRig, NestedBonesFallLikeTheSameBonesUnnested) {
  engine::testing::TestGame game;
  ASSERT_TRUE(game.Boot());
  Floor();
  RagdollRig rigs[2];
  for (int r = 0; r < 2; ++r) {
    GameObject* holder = GameObject::Create("Holder" + std::to_string(r));
    // The holders stand at x = 0 and x = 5, far enough apart to keep the rigs from touching. The
    // comparison takes the 5 off again.
    holder->GetTransform()->SetPosition({r * 5.0f, 2, 0});
    rigs[r] = BuildRagdoll(holder->GetTransform());
  }
  // The second rig's bones all hang from its holder: the same bodies and joints, nothing nested.
  Transform* flatHolder = rigs[1].root->GetTransform()->Parent();
  // The comparison needs the bones to keep their world pose while they change parent, since both
  // rigs must start from the same shape.
  for (Rigidbody* body : rigs[1].bodies) body->GetTransform()->SetParent(flatHolder, true);
  game.Step();
  for (const RagdollRig& rig : rigs) {
    SetKinematic(rig, false);
    ApplyJointPose(rig.joints, FlyingPose());
    // An impulse of 50 on 59 kg moves the centre of mass at about 0.85 m/s, enough to carry the
    // pelvis past the 0.5 checked at the end.
    rig.bodies[0]->AddForce({0, 0, 50}, ForceMode::Impulse);
  }
  game.StepSeconds(1);
  for (int i = 0; i < RagdollRig::BODY_COUNT; ++i) {
    const Vector3 nested = rigs[0].bodies[i]->GetTransform()->Position();
    const Vector3 flat = rigs[1].bodies[i]->GetTransform()->Position() - Vector3{5, 0, 0};
    EXPECT_LT((nested - flat).Magnitude(), 1e-3f) << RagdollRig::BONE_NAMES[i];
  }
  // Two rigs that never left their start would also agree with each other, so the match above
  // means something only if the pelvis has travelled.
  EXPECT_GT(rigs[0].bodies[0]->GetTransform()->Position().z, 0.5f);  // it did move
}

TEST(RagdollRig, PosesSetRawTargetsIdentityForEmptyEntriesAndSkipMissingJoints) {
  engine::testing::TestGame game;
  ASSERT_TRUE(game.Boot());
  const RagdollRig rig = BuildRagdoll(nullptr);
  // Warnings are counted from here, so whatever booting and building logged does not affect the
  // checks.
  const size_t warnings = game.Log().Count(LogLevel::Warning);
  ApplyJointPose(rig.joints, FlyingPose());
  EXPECT_EQ(game.Log().Count(LogLevel::Warning), warnings);
  // The targets are deliberately not unit quaternions: {-0.1, 0.65, 0.35, 1} has a length of about
  // 1.25. Normalising it would turn 0.65 into about 0.52 and fail the row. Joint numbers are one
  // below body numbers, so 5 and 6 are the upper arms, 7 and 8 the forearms, 9 and 10 the feet.
  const struct {
    int joint;
    Quaternion target;
  } rows[] = {{0, {0, 0, 0, 1}},         {4, {0, 0, 0, 1}},         {5, {-0.1f, 0.65f, 0.35f, 1}},
              {6, {-0.1f, 0.65f, 0.35f, 1}}, {7, {0.8f, 0.35f, 0.3f, 1}}, {8, {0.8f, 0.35f, 0.3f, 1}},
              {9, {0.8f, 0, 0, 1}},       {10, {0.8f, 0, 0, 1}}};
  for (const auto& row : rows) {
    const Quaternion& q = rig.joints[row.joint]->TargetRotation();
    EXPECT_FLOAT_EQ(q.x, row.target.x) << row.joint;
    EXPECT_FLOAT_EQ(q.y, row.target.y) << row.joint;
    EXPECT_FLOAT_EQ(q.z, row.target.z) << row.joint;
    EXPECT_FLOAT_EQ(q.w, row.target.w) << row.joint;
  }
  // A rig short of joints poses those it has and warns once.
  std::vector<ConfigurableJoint*> few(rig.joints.begin(), rig.joints.begin() + 6);
  ApplyJointPose(few, {});
  ApplyJointPose(few, FlyingPose());
  // The count spans both calls on the short list, so together they may add just one warning.
  EXPECT_EQ(game.Log().Count(LogLevel::Warning), warnings + 1);
  EXPECT_FLOAT_EQ(few[5]->TargetRotation().y, 0.65f);
  // An empty entry puts a joint back to identity.
  ApplyJointPose(rig.joints, RagdollPose(11));
  for (ConfigurableJoint* joint : rig.joints) EXPECT_FLOAT_EQ(joint->TargetRotation().w, 1) << joint->Name();
  // The x component shows the reset: the flying pose had left -0.1 or 0.8 there on joints 5 to 10,
  // while w was 1 already.
  for (ConfigurableJoint* joint : rig.joints) EXPECT_FLOAT_EQ(joint->TargetRotation().x, 0) << joint->Name();
}

}  // namespace
