/*
 * Turns pointer strokes into runner paths for one level. OnEnable hooks three handlers to the
 * InputManager: a press picks a tile by ray and makes it _currentStartingPoint, drags feed ground
 * points to that tile, and release hands over the path and clears the tile. The runners set off
 * together, once each of them has a path. Gravity is saved in Awake and put back in OnDisable.
 */
#include "minigames/puzzle/PathMaster/PathMasterController.h"

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/object/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "minigames/puzzle/PathMaster/GameManager.h"
#include "minigames/puzzle/PathMaster/InputManager.h"
#include "minigames/puzzle/PathMaster/PathMasterNames.h"
#include "minigames/puzzle/PathMaster/Player.h"
#include "minigames/puzzle/PathMaster/StartingPoint.h"
#include "minigames/puzzle/PathMaster/Target.h"
#include "minigames/puzzle/kit/CameraRay.h"

namespace Basketball::PathMaster {

using namespace engine;

namespace {
bool Playing() {
  auto manager = GameManager::Instance();
  return manager && manager->CanPlay;
}
}  // namespace

void PathMasterController::Awake() {
  SingletonBehaviour::Awake();
  // A duplicate instance leaves here with gravitySaved_ still false, which later keeps its
  // OnDisable from clearing the live instance's handlers or setting gravity from an unset value.
  if (Instance().Get() != this) return;
  prevGravity = Physics::Gravity();
  gravitySaved_ = true;
  playerSpeed_ = playerSpeed;
  playerAnimationSpeedMultiplier_ = playerAnimationSpeedMultiplier;
}

void PathMasterController::OnEnable() {
  if (Instance().Get() != this) return;
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = Base::PointerCallback::Bind(this, &PathMasterController::OnPointDown);
    input->OnPointerUpEvent = Base::PointerCallback::Bind(this, &PathMasterController::OnPointUp);
    input->OnDragEvent = Base::PointerCallback::Bind(this, &PathMasterController::OnDrag);
  } else {
    Log::Error("PathMaster: no InputManager; the game takes no strokes");
  }
}

void PathMasterController::OnDisable() {
  if (!gravitySaved_) return;
  if (auto input = InputManager::Instance()) {
    input->OnPointerDownEvent = {};
    input->OnPointerUpEvent = {};
    input->OnDragEvent = {};
  }
  Physics::SetGravity(prevGravity);
}

void PathMasterController::OnPointDown(PointerEventData&) {
  if (!Playing()) return;
  RaycastHit pressHit;
  if (!Puzzle::CastFromMainCamera(Input::MousePosition(), PRESS_DISTANCE, _layerMask, pressHit) || !pressHit.collider) {
    return;
  }
  GameObject* object = pressHit.collider->GetGameObject();
  // Hoop roots carry the same tag as tiles, so the StartingPoint component decides; a press on
  // anything else leaves the current tile as it was.
  StartingPoint* tile = object->CompareTag(PLACEHOLDER_TAG) ? object->GetComponent<StartingPoint>() : nullptr;
  if (tile) {
    _currentStartingPoint = tile;
    tile->ResetPlayerPosition();
    tile->canRecord() = true;
    if (LineRenderer* renderer = tile->lineRenderer.Get()) renderer->SetPositionCount(1);
  }
  for (auto& point : startingPoints) {
    if (StartingPoint* sp = point.Get()) sp->MouseDown();
  }
}

void PathMasterController::OnDrag(PointerEventData&) {
  if (Camera* camera = Camera::Main()) clickRay = camera->ScreenPointToRay(Input::MousePosition());
  StartingPoint* tile = _currentStartingPoint.Get();
  if (!tile) return;
  // Only the Ground layer is tested, so the ray ignores whatever stands on other layers between
  // the camera and the floor.
  if (!Puzzle::CastFromMainCamera(Input::MousePosition(), Physics::kInfinity, LayerMask::GetMask({GROUND_LAYER}), hit) ||
      !hit.collider) {
    return;
  }
  GameObject* object = hit.collider->GetGameObject();
  if (!object->CompareTag(GROUND_TAG) && !object->CompareTag(PLACEHOLDER_TAG)) return;
  const Vector3 point = tile->AtTileHeight(hit.point);
  mousePos = point;
  if (IsNearTheGoal(point)) {
    // No null checks are needed here: IsNearTheGoal returns true only when both the target and its
    // targetObj exist. The stroke ends exactly on the aiming point, recorded before canRecord is
    // cleared.
    const Target* target = tile->target.Get();
    tile->RecordPath(tile->AtTileHeight(target->targetObj->Position()));
    tile->canRecord() = false;
  } else {
    tile->RecordPath(point);
  }
}

void PathMasterController::OnPointUp(PointerEventData&) {
  if (!Playing()) return;
  StartingPoint* tile = _currentStartingPoint.Get();
  if (!tile) return;
  tile->SetPlayerPath();
  _currentStartingPoint = {};
  // One missing player, or one path with fewer than two points, keeps all runners waiting. The
  // check has its own loop so that nobody moves before the last entry has passed.
  for (auto& point : startingPoints) {
    StartingPoint* sp = point.Get();
    Player* player = sp ? sp->player.Get() : nullptr;
    if (!player || player->path.Count() < 2) return;
  }
  for (auto& point : startingPoints) {
    if (StartingPoint* sp = point.Get()) sp->MovePlayer();
  }
}

bool PathMasterController::IsNearTheGoal(const Vector3& point) const {
  const StartingPoint* tile = _currentStartingPoint.Get();
  const Target* target = tile ? tile->target.Get() : nullptr;
  if (!target || !target->targetObj) return false;
  // The qualifier is required: inside the class, the one-argument member hides the free function
  // of the same name.
  return PathMaster::IsNearTheGoal(point, target->GetTransform()->Position(), target->targetObj->Position());
}

}  // namespace Basketball::PathMaster
