/*
 * Puts an item's textures on a renderer's own material copies, choosing the property name per
 * material, and uses the renderer's enabled flag to hide it when the item has no textures.
 */
#include "template/items/CustomizationTexture.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace PlayframeNamespace {
namespace {

// The property is tested on the material that takes the texture, so slots of different shaders
// each get the name their own shader declares.
void SetOn(engine::Material& material, const CustomizationTexture::TextureData& entry,
           std::shared_ptr<engine::Texture> texture) {
  // Only the first name is tested; the fallback is taken without a check of its own.
  const std::string& property =
      material.HasProperty(entry.MaterialProperty) ? entry.MaterialProperty : entry.MaterialFallbackProperty;
  material.SetTexture(property, std::move(texture));
}

}  // namespace

std::shared_ptr<engine::Texture> CustomizationTexture::Texture() const {
  if (m_textures.empty()) return nullptr;
  return m_textures.front().Texture.GetObject<engine::Texture>();
}

void CustomizationTexture::ApplyTo(engine::Renderer* renderer) const {
  if (!renderer) return;
  if (m_textures.empty()) {
    renderer->SetEnabled(false);
    return;
  }
  // Comes before any texture is resolved, so an item whose entries all resolve to nothing still
  // shows the renderer, with its materials as they were.
  renderer->SetEnabled(true);
  if (m_textures.size() == 1 && m_textures.front().MaterialIndex <= 0) {
    if (auto texture = m_textures.front().Texture.GetObject<engine::Texture>()) {
      if (auto material = renderer->GetMaterial()) SetOn(*material, m_textures.front(), std::move(texture));
    }
    return;
  }
  std::vector<std::shared_ptr<engine::Material>> materials = renderer->GetMaterials();
  if (materials.empty()) return;
  const int last = static_cast<int>(materials.size()) - 1;
  for (const TextureData& entry : m_textures) {
    auto texture = entry.Texture.GetObject<engine::Texture>();
    if (!texture) continue;
    // With two materials, index 5 goes to 1 and -1 to 0. An empty material slot is passed over.
    if (auto& material = materials[std::clamp(entry.MaterialIndex, 0, last)]) SetOn(*material, entry, std::move(texture));
  }
  renderer->SetMaterials(materials);
}

}  // namespace PlayframeNamespace
