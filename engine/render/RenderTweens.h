#pragma once
// Tween targets of the render data. A material is a shared asset, so its tween names the object
// whose destruction ends it (usually the renderer's).
//   Tweens::To(MaterialColorOf(renderer, renderer->GetMaterial(), "_Color"), Color::Red(), 0.3f);
#include <memory>
#include <string>

#include "engine/device/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

inline TweenProperty<Color> MaterialColorOf(Object* owner, std::shared_ptr<Material> material, std::string property) {
  uint32_t id = Material::PropertyToID(property);
  return {owner, [material, id] { return material->GetColor(id); }, [material, id](const Color& c) { material->SetColor(id, c); }};
}
inline TweenProperty<float> MaterialFloatOf(Object* owner, std::shared_ptr<Material> material, std::string property) {
  uint32_t id = Material::PropertyToID(property);
  return {owner, [material, id] { return material->GetFloat(id); }, [material, id](const float& v) { material->SetFloat(id, v); }};
}
inline TweenProperty<float> FieldOfViewOf(Camera* camera) {
  return {camera, [camera] { return camera->FieldOfView(); }, [camera](const float& v) { camera->SetFieldOfView(v); }};
}
inline TweenProperty<float> BlendShapeWeightOf(SkinnedMeshRenderer* r, int index) {
  return {r, [r, index] { return r->GetBlendShapeWeight(index); }, [r, index](const float& w) { r->SetBlendShapeWeight(index, w); }};
}
// The world-wide shadow distance: no object ends it.
inline TweenProperty<float> ShadowDistance() {
  return {nullptr, [] { return QualitySettings::ShadowDistance(); }, [](const float& d) { QualitySettings::SetShadowDistance(d); }};
}

}  // namespace engine
