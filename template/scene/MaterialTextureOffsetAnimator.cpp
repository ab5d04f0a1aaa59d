/*
 * Awake fetches the material and resolves property names to ids once; Update then advances each
 * offset by speed times frame time and writes it back.
 */
#include "template/scene/MaterialTextureOffsetAnimator.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/render/Renderer.h"

void MaterialTextureOffsetAnimator::Awake() {
  if (properties.empty()) {
    engine::Destroy(this);
    return;
  }
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  if (renderer) material = renderer->GetMaterial();
  if (!material) {
    engine::Log::Error("MaterialTextureOffsetAnimator on '" + Name() + "': no renderer material to scroll");
    SetEnabled(false);
    return;
  }
  propertyIDs.clear();
  for (const AnimatedProperty& p : properties) propertyIDs.push_back(engine::Material::PropertyToID(p.property));
  offsets.assign(properties.size(), engine::Vector2(0, 0));
}

void MaterialTextureOffsetAnimator::Update() {
  if (!material) return;
  const float dt = engine::Time::DeltaTime();
  // properties, propertyIDs and offsets share one index and are matched up only in Awake, so
  // removing properties later would make this loop read past their end.
  for (size_t i = 0; i < offsets.size(); ++i) {
    offsets[i] = offsets[i] + properties[i].scrollSpeed * dt;
    material->SetTextureOffset(propertyIDs[i], offsets[i]);
  }
}
