#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "template/items/CustomizationItem.h"
#include "template/items/CustomizationObjectHolder.h"

namespace engine {
class Renderer;
}

namespace PlayframeNamespace {

// Replacement textures on a renderer's own material copies (shirts, balls).
class CustomizationTexture : public CustomizationItem {
 public:
  struct TextureData {
    CustomizationObjectHolder Texture;
    int MaterialIndex = 0;
    std::string MaterialProperty = "_MainTex";
    // Used when the material has no property named MaterialProperty.
    std::string MaterialFallbackProperty = "_BaseMap";
  };

  using CustomizationItem::CustomizationItem;

  const std::vector<TextureData>& Textures() const { return m_textures; }
  // The first entry's texture, or none.
  std::shared_ptr<engine::Texture> Texture() const;

  // No entries hide the renderer; otherwise it is shown and each resolving texture goes onto the
  // renderer's own copy of the material at its slot (clamped), under MaterialProperty when that
  // material declares it, else under MaterialFallbackProperty. Shared materials stay untouched.
  void ApplyTo(engine::Renderer* renderer) const;

  std::vector<TextureData> m_textures;
};

}  // namespace PlayframeNamespace
