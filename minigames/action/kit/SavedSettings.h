#pragma once
#include <optional>

#include "engine/core/math/Vector3.h"
#include "engine/device/QualitySettings.h"

namespace Brisko::Action {

// The engine settings a scene changes and puts back (gravity, shadows, time scale, target frame
// rate), as a value. Each setter sets the value and,
// the first time since construction or the last Restore, keeps the value it replaced. Restore puts
// back what was kept, once: a second call, or one with nothing kept, changes nothing, so a
// controller that never enabled restores nothing.
class SavedSettings {
 public:
  void SetGravity(const engine::Vector3& gravity);
  void SetShadowDistance(float metres);
  void SetShadowProjection(engine::ShadowProjection projection);
  void SetTimeScale(float scale);
  void SetTargetFrameRate(int fps);

  void Restore();
  // True while something is kept.
  bool HasSaved() const { return gravity_ || shadowDistance_ || shadowProjection_ || timeScale_ || targetFrameRate_; }

 private:
  std::optional<engine::Vector3> gravity_;
  std::optional<float> shadowDistance_;
  std::optional<engine::ShadowProjection> shadowProjection_;
  std::optional<float> timeScale_;
  std::optional<int> targetFrameRate_;
};

}  // namespace Brisko::Action
