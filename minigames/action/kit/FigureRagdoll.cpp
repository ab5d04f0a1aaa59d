/*
 * Makes a built figure into a ragdoll in two passes. The first gives each part in a table a
 * capsule collider and a kinematic body, and the second joins the limbs to the torso. Both result
 * lists keep the table's order, and the second pass relies on the torso being entry 0.
 */
#include "minigames/action/kit/FigureRagdoll.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Brisko::Action {

using namespace engine;

namespace {

// centreY is measured from the part's own transform. A limb's pivot is at its top, so it takes
// minus half its length, in line with the visible capsule.
struct Part {
  Transform* at;
  float mass, radius, height, centreY;
};

}  // namespace

FigureRagdoll AddFigureRagdoll(const FigureParts& f) {
  // The torso's capsule runs from just under the hips to over the head (its top at 1.02).
  const Part parts[] = {
      {f.torso, RAGDOLL_TORSO_MASS, 0.2f, 1.05f, 0.5f},
      {f.armL, RAGDOLL_ARM_MASS, 0.065f, FIGURE_ARM_LENGTH, -FIGURE_ARM_LENGTH / 2},
      {f.armR, RAGDOLL_ARM_MASS, 0.065f, FIGURE_ARM_LENGTH, -FIGURE_ARM_LENGTH / 2},
      {f.legL, RAGDOLL_LEG_MASS, 0.085f, FIGURE_LEG_LENGTH, -FIGURE_LEG_LENGTH / 2},
      {f.legR, RAGDOLL_LEG_MASS, 0.085f, FIGURE_LEG_LENGTH, -FIGURE_LEG_LENGTH / 2},
  };
  FigureRagdoll ragdoll;
  for (const Part& part : parts) {
    GameObject* object = part.at->GetGameObject();
    auto* collider = object->AddComponent<CapsuleCollider>();
    collider->SetRadius(part.radius);
    collider->SetHeight(part.height);
    collider->SetCenter({0, part.centreY, 0});
    auto* body = object->AddComponent<Rigidbody>();
    body->SetMass(part.mass);
    body->SetIsKinematic(true);
    ragdoll.bodies.push_back(body);
    ragdoll.colliders.push_back(collider);
  }
  // Starts at 1 so that the torso is not joined to itself.
  for (size_t i = 1; i < ragdoll.bodies.size(); ++i) {
    auto* joint = ragdoll.bodies[i]->GetGameObject()->AddComponent<CharacterJoint>();
    joint->SetConnectedBody(ragdoll.bodies[0]);
    // The anchor is in the limb's own space, so zero is its shoulder or hip pivot.
    joint->SetAnchor(Vector3::Zero());
    joint->SetSwingLimit1(RAGDOLL_SWING);
    joint->SetSwingLimit2(RAGDOLL_SWING);
    joint->SetTwistLimit(RAGDOLL_TWIST);
  }
  return ragdoll;
}

}  // namespace Brisko::Action
