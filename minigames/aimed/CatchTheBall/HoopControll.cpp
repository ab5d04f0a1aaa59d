/*
 * Turns pointer input into hoop movement and the opening lob. Enabling the component binds its
 * handlers to InputManager's event slots; the first press fires through ShootManager, which then
 * keeps the lobs coming by itself. Drags go through the camera to a world x until the game is
 * over.
 */
#include "minigames/aimed/CatchTheBall/HoopControll.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/storage/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "minigames/aimed/CatchTheBall/GameManager.h"
#include "minigames/aimed/CatchTheBall/InputManager.h"
#include "minigames/aimed/CatchTheBall/ShootManager.h"

namespace Basketball::CatchTheBall {

using namespace engine;

void HoopControll::Awake() { mainCamera = Camera::Main(); }

void HoopControll::OnEnable() {
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &HoopControll::OnPointerDown);
    input->OnDragEvent = Base::PointerCallback::Bind(this, &HoopControll::OnDrag);
  }
}

void HoopControll::OnDisable() {
  // Only the drag is cleared; the bound press skips a destroyed hoop by itself.
  if (auto input = InputManager::Instance()) input->OnDragEvent = nullptr;
}

void HoopControll::OnPointerDown(PointerEventData&) {
  auto shots = ShootManager::Instance();
  if (!shots || shots->firstShot) return;
  shots->ShootTheBall();
  shots->firstShot = true;
}

void HoopControll::OnDrag(PointerEventData& data) { MovementHoop(data); }

void HoopControll::MovementHoop(PointerEventData& data) {
  auto manager = GameManager::Instance();
  if (manager && manager->isGameOver) return;
  Camera* camera = mainCamera.Get();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(data.position);
  const float distance = Vector3::Distance(GetTransform()->Position(), camera->GetTransform()->Position());
  // A point on the pointer's ray, as far along it as the hoop is from the camera. Only its x is
  // used; y and z are pinned to 0.
  const Vector3 point = ray.origin + ray.direction * distance;
  // An x outside the range is dropped, not clamped: a point at 1.6 leaves the hoop where it was.
  if (point.x >= MIN_X && point.x <= MAX_X) GetTransform()->SetPosition({point.x, 0, 0});
  if (manager) {
    if (GameObject* hint = manager->tutorial.Get()) hint->SetActive(false);
  }
  // Also reached when the hoop did not move, so an out-of-range drag counts as having seen the
  // tutorial.
  Prefs::SetInt(GameManager::TUTORIAL_KEY, 1);
}

}  // namespace Basketball::CatchTheBall
