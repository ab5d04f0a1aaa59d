#pragma once
#include <vector>

#include "minigames/action/kit/Figure.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Brisko::Action {

// A figure's ragdoll: a body and a capsule collider on each of the torso (mass 30, its capsule
// reaching up over the head), the arms (4 each) and the legs (8 each); the four limbs join the
// torso at their pivots with character joints (swing 70 degrees, twist 30). Every body is
// kinematic when built, so the figure poses as its clips say until a game lets it fall. The
// colliders' objects carry the style's tag, as every part does.
struct FigureRagdoll {
  std::vector<engine::Rigidbody*> bodies;   // torso, ArmL, ArmR, LegL, LegR
  std::vector<engine::Collider*> colliders;  // in the same order
};

inline constexpr float RAGDOLL_TORSO_MASS = 30;
inline constexpr float RAGDOLL_ARM_MASS = 4;
inline constexpr float RAGDOLL_LEG_MASS = 8;
inline constexpr float RAGDOLL_SWING = 70;
inline constexpr float RAGDOLL_TWIST = 30;

FigureRagdoll AddFigureRagdoll(const FigureParts& figure);

}  // namespace Brisko::Action
