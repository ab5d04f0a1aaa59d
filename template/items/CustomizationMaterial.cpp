/*
 * Swaps a renderer's shared materials for those the entries resolve to, either through a single
 * SetSharedMaterial call or by editing a copy of the slot list and writing it back once.
 */
#include "template/items/CustomizationMaterial.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace PlayframeNamespace {

std::shared_ptr<engine::Material> CustomizationMaterial::Material() const {
  if (m_materials.empty()) return nullptr;
  return m_materials.front().Material.GetObject<engine::Material>();
}

void CustomizationMaterial::ApplyTo(engine::Renderer* renderer) const {
  if (!renderer || m_materials.empty()) return;
  if (m_materials.size() == 1 && m_materials.front().MaterialIndex <= 0) {
    if (auto material = m_materials.front().Material.GetObject<engine::Material>()) renderer->SetSharedMaterial(material);
    return;
  }
  std::vector<std::shared_ptr<engine::Material>> slots = renderer->GetSharedMaterials();
  if (slots.empty()) return;  // no slot to put anything in
  const int last = static_cast<int>(slots.size()) - 1;
  // With three slots, index 7 lands on slot 2 and -1 on slot 0. When entries share a slot, the
  // later one wins.
  for (const MaterialData& entry : m_materials) {
    if (auto material = entry.Material.GetObject<engine::Material>()) slots[std::clamp(entry.MaterialIndex, 0, last)] = material;
  }
  renderer->SetSharedMaterials(slots);
}

}  // namespace PlayframeNamespace
