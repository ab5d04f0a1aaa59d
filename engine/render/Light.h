#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/object/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot, Area };
enum class LightShadows { None, Hard, Soft };

// A light the front end shades with; it shines along its object's forward.
class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 1.0f;
  int cullingMask = -1;

  void OnEnable() override;
  void OnDisable() override;
  ~Light() override;
};

}  // namespace engine
