/*
 * Changes engine-wide settings while remembering, for each one, the value found before the first
 * change. Every setter reads the current value before it writes; the other way round it would keep
 * its own new value.
 */
#include "minigames/action/kit/SavedSettings.h"

#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"

namespace Brisko::Action {

using namespace engine;

void SavedSettings::SetGravity(const Vector3& gravity) {
  if (!gravity_) gravity_ = Physics::Gravity();
  Physics::SetGravity(gravity);
}

void SavedSettings::SetShadowDistance(float metres) {
  if (!shadowDistance_) shadowDistance_ = QualitySettings::ShadowDistance();
  QualitySettings::SetShadowDistance(metres);
}

void SavedSettings::SetShadowProjection(ShadowProjection projection) {
  if (!shadowProjection_) shadowProjection_ = QualitySettings::GetShadowProjection();
  QualitySettings::SetShadowProjection(projection);
}

void SavedSettings::SetTimeScale(float scale) {
  if (!timeScale_) timeScale_ = Time::TimeScale();
  Time::SetTimeScale(scale);
}

void SavedSettings::SetTargetFrameRate(int fps) {
  if (!targetFrameRate_) targetFrameRate_ = Time::TargetFrameRate();
  Time::SetTargetFrameRate(fps);
}

// Writes only the settings that hold a kept value, then resets the whole object, so the next set
// keeps whatever it finds at that time.
void SavedSettings::Restore() {
  if (gravity_) Physics::SetGravity(*gravity_);
  if (shadowDistance_) QualitySettings::SetShadowDistance(*shadowDistance_);
  if (shadowProjection_) QualitySettings::SetShadowProjection(*shadowProjection_);
  if (timeScale_) Time::SetTimeScale(*timeScale_);
  if (targetFrameRate_) Time::SetTargetFrameRate(*targetFrameRate_);
  *this = SavedSettings{};
}

}  // namespace Brisko::Action
