#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector2.h"
#include "engine/core/object/Component.h"
#include "engine/render/Material.h"

// Scrolls texture offsets of the renderer's own material at fixed speeds (scaled time).
class MaterialTextureOffsetAnimator : public engine::Component {
 public:
  struct AnimatedProperty {
    std::string property;        // a texture property of the material
    engine::Vector2 scrollSpeed;  // texture units per second
  };

  std::vector<AnimatedProperty> properties{{"_MainTex", {0, 0}}};

  void Awake() override;
  void Update() override;

  const std::vector<engine::Vector2>& Offsets() const { return offsets; }

 private:
  std::shared_ptr<engine::Material> material;
  std::vector<uint32_t> propertyIDs;
  std::vector<engine::Vector2> offsets;
};
