/*
 * Builds the objects a puzzle scene starts with, a camera with a light and a full-screen touch
 * canvas, and looks up a game's scene name in the minigame registry. The builders create new
 * objects on each call and search for none, so a second call adds a second set.
 */
#include "minigames/puzzle/kit/SceneParts.h"

#include "engine/core/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/registry/ILevelManager.h"
#include "shell/registry/Minigames.h"

namespace Basketball::Puzzle {

using namespace engine;

void AddCameraAndLight(const Vector3& position, const Vector3& lookAt, float fieldOfView, const Color& background,
                       const Vector3& lightEuler) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform()->SetPosition(position);
  // The position is set first because the look direction is worked out from where the camera
  // stands.
  cameraObject->GetTransform()->LookAt(lookAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(fieldOfView);
  camera->SetBackgroundColor(background);
  GameObject* light = GameObject::Create("Light");
  light->GetTransform()->SetEulerAngles(lightEuler);
  light->AddComponent<Light>();
}

// Returns the canvas transform for further UI and hands the touch area's receiver back through
// `receiver`, overwriting what it held.
Transform* AddTouchCanvas(Base::InputReceiver*& receiver) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  canvasObject->AddComponent<CanvasScaler>();
  receiver = Base::AddTouchArea(canvasObject->GetTransform());
  return canvasObject->GetTransform();
}

// The game's first registered scene wins; `fallback` is used only when the registry has no row for
// `type`, and must then not be null.
std::string RegistrySceneName(Brisko::GameType type, const char* fallback) {
  const ILevelManager* row = Brisko::Minigames::LevelManager(type);
  return row ? row->GetScene(0) : std::string(fallback);
}

}  // namespace Basketball::Puzzle
