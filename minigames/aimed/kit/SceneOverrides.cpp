/*
 * Saves engine-wide physics, time and quality settings, writes a scene's own values over them and
 * later puts the saved ones back. The profile chosen by the Apply function decides which settings
 * Restore touches.
 */
#include "minigames/aimed/kit/SceneOverrides.h"

#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"

namespace Brisko::AimedShot {

using namespace engine;

// Reads all four settings whatever the profile, so Restore can pick the ones it needs.
SceneOverrides::SceneOverrides(Profile profile) : profile_(profile) {
  prevGravity = Physics::Gravity();
  prevFixedTimestep = Time::FixedDeltaTime();
  prevShadowDistance = QualitySettings::ShadowDistance();
  prevShadowProjection = QualitySettings::GetShadowProjection();
}

SceneOverrides SceneOverrides::ApplyMod15(float gravity, float initialFixedTimestep, float initialShadowDistance) {
  // Has to come before the setters: built after them, it would save the scene's values as the
  // prior ones.
  SceneOverrides saved(Profile::Mod15);
  // The parameter is a positive magnitude: 9.81 becomes a y of -9.81.
  Physics::SetGravity({0, -gravity, 0});
  Time::SetFixedDeltaTime(initialFixedTimestep);
  QualitySettings::SetShadowDistance(initialShadowDistance);
  return saved;
}

SceneOverrides SceneOverrides::ApplyMod18(float gravity, float shadowDistance) {
  SceneOverrides saved(Profile::Mod18);
  Physics::SetGravity({0, -gravity, 0});
  QualitySettings::SetShadowDistance(shadowDistance);
  QualitySettings::SetShadowProjection(ShadowProjection::CloseFit);
  return saved;
}

SceneOverrides SceneOverrides::ApplyFlappyDunk(const Vector3& newGravity) {
  SceneOverrides saved(Profile::FlappyDunk);
  Physics::SetGravity(newGravity);
  return saved;
}

void SceneOverrides::Restore() {
  if (restored_) return;
  restored_ = true;
  Physics::SetGravity(prevGravity);
  switch (profile_) {
    case Profile::Mod15:
      // The time scale is not among the saved values, so it goes to a fixed 1.
      Time::SetTimeScale(1);
      Time::SetFixedDeltaTime(prevFixedTimestep);
      QualitySettings::SetShadowDistance(prevShadowDistance);
      break;
    case Profile::Mod18:
      QualitySettings::SetShadowDistance(prevShadowDistance);
      QualitySettings::SetShadowProjection(prevShadowProjection);
      break;
    // Gravity is all this profile changes, and it is written back above for every profile.
    case Profile::FlappyDunk:
      break;
  }
}

}  // namespace Brisko::AimedShot
