#pragma once
#include <memory>
#include <string>

namespace engine {

// How two materials' values combine; when the two ask differently the later entry wins
// (Maximum over Multiply over Minimum over Average).
enum class PhysicMaterialCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

// Surface properties of a collider. Colliders hold it shared, so one material can serve many;
// copy it (std::make_shared<PhysicMaterial>(*shared)) for a per-collider instance.
// Bullet has a single friction coefficient: contacts use dynamicFriction.
struct PhysicMaterial {
  std::string name = "Default";
  float bounciness = 0.0f;
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
};

using PhysicMaterialRef = std::shared_ptr<PhysicMaterial>;

}  // namespace engine
