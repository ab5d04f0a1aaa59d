/*
 * Turns a press on the screen into a physics ray from the main camera and reports the first
 * missing camera of a scene. The service in the current world holds the handle of the last scene
 * reported, so repeated casts in that scene stay quiet.
 */
#include "minigames/puzzle/kit/CameraRay.h"

#include "engine/core/log/Logger.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/world/Subsystem.h"
#include "engine/core/world/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Basketball::Puzzle {

namespace {

// The scene whose missing camera was already reported.
struct MissingCameraNotice : engine::Service {
  // Zero means that nothing was reported yet.
  int32_t reportedScene = 0;
};

}  // namespace

bool CastFromMainCamera(const engine::Vector2& screenPoint, float maxDistance, int32_t layerMask, engine::RaycastHit& hit) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) {
    const engine::Scene& scene = engine::SceneManager::GetActiveScene();
    auto& notice = engine::World::Current().Get<MissingCameraNotice>();
    // Handle 0 equals the slot's starting value, so it can't prove an earlier report; a scene with
    // that handle logs on every cast.
    if (notice.reportedScene != scene.Id().handle || scene.Id().handle == 0) {
      notice.reportedScene = scene.Id().handle;
      engine::Log::Error("scene \"" + scene.Name() + "\" has no main camera: its presses hit nothing");
    }
    // `hit` is left as the caller passed it, so read it only after a true result.
    return false;
  }
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  return engine::Physics::Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

}  // namespace Basketball::Puzzle
