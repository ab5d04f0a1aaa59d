/*
 * Start ties a camera and a material to one render texture, and OnDestroy undoes a tie only where
 * that texture is still in place.
 */
#include "minigames/aimed/Mod18/RenderCameraToRT.h"

#include "engine/core/log/Logger.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace Brisko::BasketballMod18 {

using namespace engine;

namespace {

constexpr int kDepthBits = 16;

}  // namespace

void RenderCameraToRT::Start() {
  Camera* camera = _camera.Get();
  Renderer* surface = target.Get();
  if (!camera || !surface || resolution.x <= 0 || resolution.y <= 0) {
    // The camera stays off: there is nothing to draw into.
    Log::Error("RenderCameraToRT: needs a camera, a target and a resolution above 0 (" + std::to_string(resolution.x) + " x " +
               std::to_string(resolution.y) + ")");
    // Leaving here keeps rt null, which later tells OnDestroy that there is nothing to undo.
    return;
  }
  rt = std::make_shared<RenderTexture>(resolution.x, resolution.y, kDepthBits);
  if (auto material = surface->GetMaterial()) material->SetTexture(targetMaterialProp, rt);
  camera->SetTargetTexture(rt);
  // Enabled last, so the camera already has its texture when it begins to draw.
  camera->SetEnabled(true);
}

void RenderCameraToRT::OnDestroy() {
  if (!rt) return;
  // A camera that was given another texture in the meantime keeps it; the material below is
  // treated the same way.
  if (Camera* camera = _camera.Get(); camera && camera->TargetTexture() == rt) camera->SetTargetTexture(nullptr);
  if (Renderer* surface = target.Get()) {
    if (auto material = surface->SharedMaterial(); material && material->GetTexture(targetMaterialProp) == rt) {
      material->SetTexture(targetMaterialProp, nullptr);
    }
  }
  rt->Release();
  rt.reset();
}

}  // namespace Brisko::BasketballMod18
