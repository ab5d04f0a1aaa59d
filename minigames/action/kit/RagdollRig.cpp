/*
 * Turns a table of bone rows into a jointed humanoid, then poses it through joint targets or lets
 * its bodies go. BuildRagdoll nests the objects by parent row, adds the bodies, and only then the
 * joints, because each joint connects to its parent's body. Names, rows and bodies share one
 * index; joints run one behind it because the pelvis has none, and pose entries follow the joint
 * order. The posing and kinematic helpers work on the pointers a built rig holds and skip null
 * ones.
 */
#include "minigames/action/kit/RagdollRig.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Primitives.h"
#include "shell/kit/SceneParts.h"

namespace Brisko::Action {

using namespace engine;
using Basketball::Base::Flat;
using Basketball::Base::Visual;

// Index-matched to kBones and used as object names, so a clip path reads Pelvis/Thigh.L/Shin.L.
// Reordering one list without the other gives bones the wrong shapes.
const char* const RagdollRig::BONE_NAMES[RagdollRig::BODY_COUNT] = {
    "Pelvis", "Chest",      "Thigh.L",    "Thigh.R",   "Shin.L", "Shin.R",
    "UpperArm.L", "UpperArm.R", "Forearm.L", "Forearm.R", "Foot.L", "Foot.R"};

namespace {

enum class Shape { Box, Capsule };

// One bone: its shape's centre local to the pelvis (the bone's origin), its size and mass, its
// parent bone and the joint's anchor local to the bone (the limb's top).
struct BoneRow {
  // Must be lower than the row's own index, since the parent's transform is looked up while the
  // children are being built.
  int parent;  // -1: the pelvis
  Shape shape;
  Vector3 centre;
  Vector3 size;  // box: edges; capsule: (radius, length, 0)
  float mass;
  // Half the length up for a capsule: 0.225 for the 0.45 thigh, which puts the hip joint at -0.3 +
  // 0.225 = -0.075 from the pelvis.
  Vector3 anchor;
};

constexpr float kHeadRadius = 0.12f;
const Vector3 kHeadCentre{0, 0.67f, 0};  // local to the pelvis

// Left limbs lie at negative x. A foot's anchor has z -0.05 to cancel its centre's 0.05, which
// keeps the ankle in line with the shin.
const BoneRow kBones[RagdollRig::BODY_COUNT] = {
    {-1, Shape::Box, {0, 0, 0}, {0.32f, 0.2f, 0.2f}, 12, {}},
    {0, Shape::Box, {0, 0.32f, 0}, {0.36f, 0.45f, 0.22f}, 15, {0, -0.22f, 0}},
    {0, Shape::Capsule, {-0.1f, -0.3f, 0}, {0.08f, 0.45f, 0}, 7, {0, 0.225f, 0}},
    {0, Shape::Capsule, {0.1f, -0.3f, 0}, {0.08f, 0.45f, 0}, 7, {0, 0.225f, 0}},
    {2, Shape::Capsule, {-0.1f, -0.72f, 0}, {0.065f, 0.42f, 0}, 4, {0, 0.21f, 0}},
    {3, Shape::Capsule, {0.1f, -0.72f, 0}, {0.065f, 0.42f, 0}, 4, {0, 0.21f, 0}},
    {1, Shape::Capsule, {-0.28f, 0.38f, 0}, {0.06f, 0.3f, 0}, 2.5f, {0, 0.15f, 0}},
    {1, Shape::Capsule, {0.28f, 0.38f, 0}, {0.06f, 0.3f, 0}, 2.5f, {0, 0.15f, 0}},
    {6, Shape::Capsule, {-0.28f, 0.1f, 0}, {0.05f, 0.28f, 0}, 1.5f, {0, 0.14f, 0}},
    {7, Shape::Capsule, {0.28f, 0.1f, 0}, {0.05f, 0.28f, 0}, 1.5f, {0, 0.14f, 0}},
    {4, Shape::Box, {-0.1f, -0.93f, 0.05f}, {0.1f, 0.06f, 0.22f}, 1, {0, 0.03f, -0.05f}},
    {5, Shape::Box, {0.1f, -0.93f, 0.05f}, {0.1f, 0.06f, 0.22f}, 1, {0, 0.03f, -0.05f}},
};

// Each joint: linear motion locked; x −80…80°, y ±45°, z ±80°.
constexpr float kLowX = -80, kHighX = 80, kLimitY = 45, kLimitZ = 80;

// Sets the layer on the whole subtree, so it has to run after the meshes and the head are
// attached.
void Brand(Transform* tr, int layer) {
  tr->GetGameObject()->SetLayer(layer);
  for (int i = 0; i < tr->ChildCount(); ++i) Brand(tr->GetChild(i), layer);
}

}  // namespace

Transform* RagdollRig::Bone(const std::string& name) const {
  // The bound on bodies makes a default-constructed rig answer null instead of reading past its
  // empty vector.
  for (int i = 0; i < BODY_COUNT && i < static_cast<int>(bodies.size()); ++i) {
    if (name == BONE_NAMES[i] && bodies[i]) return bodies[i]->GetTransform();
  }
  return nullptr;
}

RagdollRig BuildRagdoll(Transform* parent, const RagdollRigSpec& rigSpec) {
  RagdollRig rig;
  const auto cloth = Flat(rigSpec.colour);
  const auto skin = Flat(rigSpec.skin);
  Transform* bones[RagdollRig::BODY_COUNT] = {};
  // The hierarchy and shapes first, then the bodies parents first, then the joints.
  for (int i = 0; i < RagdollRig::BODY_COUNT; ++i) {
    const BoneRow& row = kBones[i];
    Transform* up = row.parent < 0 ? parent : bones[row.parent];
    GameObject* bone = GameObject::Create(RagdollRig::BONE_NAMES[i], up);
    const Vector3 upCentre = row.parent < 0 ? Vector3::Zero() : kBones[row.parent].centre;
    // Row centres are measured from the pelvis but local positions from the parent, hence the
    // subtraction: Shin.L gets -0.72 - (-0.3) = -0.42 in y under Thigh.L.
    bone->GetTransform()->SetLocalPosition(row.centre - upCentre);
    if (row.shape == Shape::Box) {
      bone->AddComponent<BoxCollider>()->SetSize(row.size);
      Visual("Mesh", bone->GetTransform(), Primitives::Box(row.size), cloth);
    } else {
      auto* capsule = bone->AddComponent<CapsuleCollider>();
      capsule->SetRadius(row.size.x);
      capsule->SetHeight(row.size.y);
      capsule->SetDirection(1);
      Visual("Mesh", bone->GetTransform(), Primitives::Capsule(row.size.x, row.size.y), cloth);
    }
    bones[i] = bone->GetTransform();
  }
  // The head: a second shape on the chest's body.
  GameObject* head = GameObject::Create("Head", bones[1]);
  // 0.67 - 0.32 = 0.35 above the chest's centre; the sphere's bottom, at 0.55, just clears the
  // chest's top at 0.545.
  head->GetTransform()->SetLocalPosition(kHeadCentre - kBones[1].centre);
  head->AddComponent<SphereCollider>()->SetRadius(kHeadRadius);
  Visual("Mesh", head->GetTransform(), Primitives::Sphere(kHeadRadius), skin);
  Brand(bones[0], rigSpec.layer);

  rig.root = bones[0]->GetGameObject();
  for (int i = 0; i < RagdollRig::BODY_COUNT; ++i) {
    auto* body = bones[i]->GetGameObject()->AddComponent<Rigidbody>();
    body->SetIsKinematic(rigSpec.kinematic);
    body->SetMass(kBones[i].mass);
    rig.bodies.push_back(body);
  }
  // Starts at 1 because the pelvis has no parent row; its -1 would index outside the bodies.
  for (int i = 1; i < RagdollRig::BODY_COUNT; ++i) {
    auto* joint = bones[i]->GetGameObject()->AddComponent<ConfigurableJoint>();
    joint->SetConnectedBody(rig.bodies[kBones[i].parent]);
    joint->SetAnchor(kBones[i].anchor);
    joint->SetLinearMotion(JointMotion::Locked, JointMotion::Locked, JointMotion::Locked);
    joint->SetAngularMotion(JointMotion::Limited, JointMotion::Limited, JointMotion::Limited);
    joint->SetAngularLimits(kLowX, kHighX, kLimitY, kLimitZ);
    joint->SetRotationDrive(rigSpec.drive);
    rig.joints.push_back(joint);
  }
  return rig;
}

void ApplyJointPose(const std::vector<ConfigurableJoint*>& joints, const RagdollPose& pose) {
  if (pose.size() > joints.size()) {
    Logger::Current().Warning("ragdoll pose has " + std::to_string(pose.size()) + " entries for " +
                              std::to_string(joints.size()) + " joints; the rest are skipped");
  }
  // A pose shorter than the joints leaves the remaining joints' targets as they were.
  for (size_t i = 0; i < pose.size() && i < joints.size(); ++i) {
    if (!joints[i]) continue;
    const auto& entry = pose[i];
    // With w fixed at 1, a single-axis entry v stands for a turn of 2 * atan(v): 0.8 is about 77
    // degrees.
    joints[i]->SetTargetRotation(entry ? Quaternion(entry->x, entry->y, entry->z, 1) : Quaternion::Identity());
  }
}

const RagdollPose& FlyingPose() {
  // Entries follow joint order: the chest, thighs and shins come first and are empty, which sends
  // them to identity, then upper arms, forearms and feet in left and right pairs.
  static const RagdollPose pose = {
      std::nullopt,          std::nullopt,          std::nullopt,          std::nullopt,
      std::nullopt,          Vector3{-0.1f, 0.65f, 0.35f}, Vector3{-0.1f, 0.65f, 0.35f},
      Vector3{0.8f, 0.35f, 0.3f}, Vector3{0.8f, 0.35f, 0.3f}, Vector3{0.8f, 0, 0},
      Vector3{0.8f, 0, 0}};
  return pose;
}

void SetKinematic(const RagdollRig& rig, bool kinematic) {
  for (Rigidbody* body : rig.bodies) {
    if (body) body->SetIsKinematic(kinematic);
  }
}

}  // namespace Brisko::Action
