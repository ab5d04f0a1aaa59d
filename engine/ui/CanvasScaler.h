#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"

namespace engine {

// How a root canvas on the same object scales with the screen. By default it fits the 1080 × 1920
// portrait reference, matching width and height equally in log space.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode GetScaleMode() const { return mode_; }
  void SetScaleMode(ScaleMode mode) { mode_ = mode; }
  const Vector2& ReferenceResolution() const { return reference_; }
  // Components below 1 or non-finite are refused (logged).
  void SetReferenceResolution(const Vector2& resolution);
  // 0 matches the width, 1 the height; clamped to 0..1.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  // Used in ConstantPixelSize mode; kept positive.
  float ConstantScaleFactor() const { return constantScale_; }
  void SetConstantScaleFactor(float factor);

  // Screen pixels per canvas unit for a screen of this size; 1 for an empty screen (a minimised
  // window), so nothing divides by zero.
  float ScaleFactorFor(float screenWidth, float screenHeight) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1080.0f, 1920.0f};
  float match_ = 0.5f;
  float constantScale_ = 1.0f;
};

}  // namespace engine
