#pragma once
#include "engine/core/math/Vector3.h"
#include "engine/device/QualitySettings.h"

namespace Brisko::AimedShot {

// The engine settings an aimed-shot controller changes for its scene: made (saving the prior
// values and writing the scene's) when the controller is created, restored once when it is
// destroyed. The shell also resets these settings on a scene unload.
class SceneOverrides {
 public:
  enum class Profile { Mod15, Mod18, FlappyDunk };

  // Gravity (0, −gravity, 0), fixed step and shadow distance. Restoring also sets the time scale
  // to 1, since Mod15's launch tweens it.
  static SceneOverrides ApplyMod15(float gravity, float initialFixedTimestep = 0.01f, float initialShadowDistance = 35);
  // Gravity (0, −gravity, 0), shadow distance, close-fit shadow projection (Mod18 and Mod18v2).
  static SceneOverrides ApplyMod18(float gravity, float shadowDistance = 50);
  // Gravity only.
  static SceneOverrides ApplyFlappyDunk(const engine::Vector3& newGravity);

  // Writes the saved values back; later calls do nothing.
  void Restore();
  bool Restored() const { return restored_; }
  Profile GetProfile() const { return profile_; }

  engine::Vector3 prevGravity;
  float prevFixedTimestep = 0;
  float prevShadowDistance = 0;
  engine::ShadowProjection prevShadowProjection = engine::ShadowProjection::StableFit;

 private:
  explicit SceneOverrides(Profile profile);
  Profile profile_;
  bool restored_ = false;
};

}  // namespace Brisko::AimedShot
