#pragma once
#include <vector>

#include "engine/render/Material.h"
#include "template/items/CustomizationItem.h"
#include "template/items/CustomizationObjectHolder.h"

namespace engine {
class Renderer;
}

namespace PlayframeNamespace {

// Replacement materials for a renderer's slots (shorts, armbands).
class CustomizationMaterial : public CustomizationItem {
 public:
  struct MaterialData {
    CustomizationObjectHolder Material;
    int MaterialIndex = 0;  // the renderer slot it replaces
  };

  using CustomizationItem::CustomizationItem;

  const std::vector<MaterialData>& Materials() const { return m_materials; }
  // The first entry's material, or none.
  std::shared_ptr<engine::Material> Material() const;
  int MaterialIndex() const { return m_materialIndex; }

  // Puts the materials into the renderer's shared slots. One entry at slot 0 or below becomes the
  // renderer's shared material (slot 0); otherwise each resolving entry goes to its slot, clamped
  // into the renderer's slots.
  void ApplyTo(engine::Renderer* renderer) const;

  std::vector<MaterialData> m_materials;
  int m_materialIndex = 0;  // unused when applying: each entry carries its own slot
};

}  // namespace PlayframeNamespace
