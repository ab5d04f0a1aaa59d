#pragma once

#include <memory>

#include "engine/core/object/Component.h"

namespace engine {

class Material;

// Casts its material onto the surfaces in front of it along its object's forward (ground markers).
class Projector : public Component {
 public:
  float nearClipPlane = 0.1f;
  float farClipPlane = 100.0f;
  float fieldOfView = 60.0f;
  float aspectRatio = 1.0f;
  bool orthographic = false;
  float orthographicSize = 10.0f;
  int ignoreLayers = 0;
  std::shared_ptr<Material> material;

  void OnEnable() override;
  void OnDisable() override;
  ~Projector() override;
};

}  // namespace engine
