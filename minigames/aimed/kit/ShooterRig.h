#pragma once
#include <memory>

#include "engine/core/math/Vector3.h"

namespace engine {
class AnimatorController;
class GameObject;
class Material;
}  // namespace engine

namespace Brisko::AimedShot {

// The shooters' character: a capsule with one arm and no colliders, the hand ball drawn only, and
// an animator with Idle (looping, CharacterStateChanged 0 at its start) and Shoot
// (CharacterStateChanged 1 at 0, Shooted at the release). Idle → Shoot on "ShootIt", Shoot → Idle at
// its end; nothing interrupts a clip.
struct ShooterRigLayout {
  engine::Vector3 position{};
  float radius = 0.28f;
  float height = 1.8f;
  float ballRadius = 0.12f;
  engine::Vector3 handBall{0, 2.0f, 0.4f};  // world position of the hand ball
  float shootLength = 0.6f;
  float releaseTime = 0.3f;
};

std::shared_ptr<engine::AnimatorController> ShooterAnimatorController(float shootLength, float releaseTime);

struct ShooterRig {
  engine::GameObject* player = nullptr;
  engine::GameObject* fakeBall = nullptr;
};

// The character at `layout.position`, facing +z, with its CharacterAniController.
ShooterRig BuildShooterRig(const ShooterRigLayout& layout, std::shared_ptr<engine::Material> ballMaterial);

// The shooter games' thrown ball on a template's root: a drawn sphere on the named layer with
// `tag`, and a kinematic body without gravity in continuous detection until the throw.
void AddShooterBall(engine::GameObject& root, const char* tag, int layerIndex, float radius, float mass,
                    std::shared_ptr<engine::Material> material);

}  // namespace Brisko::AimedShot
