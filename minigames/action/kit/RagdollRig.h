#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Joint.h"

namespace engine {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Brisko::Action {

// How a ragdoll is built: its bodies' state and layer, its look and its joints' drive.
struct RagdollRigSpec {
  bool kinematic = true;  // every body; SetKinematic switches them later
  int layer = 0;          // every bone and shape
  engine::Color colour{0.9f, 0.3f, 0.2f, 1};  // shirt and limbs
  engine::Color skin{0.93f, 0.76f, 0.62f, 1};   // head
  engine::JointDrive drive{150, 8};              // each joint's rotation drive
};

// A built humanoid: twelve bones, each with its own body, nested so clips animate them by path.
struct RagdollRig {
  static constexpr int BODY_COUNT = 12;
  static constexpr int JOINT_COUNT = 11;
  // Bone names in body order; joint i sits on body i + 1.
  static const char* const BONE_NAMES[BODY_COUNT];

  engine::GameObject* root = nullptr;         // the pelvis, at the parent's origin
  std::vector<engine::Rigidbody*> bodies;      // pelvis first, in BONE_NAMES order
  std::vector<engine::ConfigurableJoint*> joints;

  // The bone of that name (see BONE_NAMES), or null.
  engine::Transform* Bone(const std::string& name) const;
};

// One target per joint: the raw (x, y, z) of the quaternion (x, y, z, 1); an empty entry is identity.
using RagdollPose = std::vector<std::optional<engine::Vector3>>;

// Builds the rig under `parent` (a root when null). Its bones' origins are their shapes' centres
// (so each body's centre of mass is its shape's), and each joint's anchor is at the limb's top.
RagdollRig BuildRagdoll(engine::Transform* parent, const RagdollRigSpec& rigSpec = {});

// Sets each joint's drive target from its entry, unnormalised (the drive normalises). Entries past
// the joints present are skipped with one warning; null joints are skipped.
void ApplyJointPose(const std::vector<engine::ConfigurableJoint*>& joints, const RagdollPose& pose);

// Arms flung up and out, forearms and feet bent: the pose of a figure sent flying.
const RagdollPose& FlyingPose();

// Every body kinematic (held by its transform) or dynamic (simulated, from rest).
void SetKinematic(const RagdollRig& rig, bool kinematic);

}  // namespace Brisko::Action
