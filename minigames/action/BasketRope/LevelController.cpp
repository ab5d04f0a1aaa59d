/*
 * Runs one level: Start applies the level's numbers to gravity, hoop, pendulum and walls, a
 * routine opens input after a delay, and Update turns a pointer release into the cut. The cut sets
 * a camera target that LateUpdate then eases toward. _isButtonDown is the input lock, closed by
 * Start, opened by the routine and closed again by the cut.
 */
#include "minigames/action/BasketRope/LevelController.h"

#include "engine/core/log/Logger.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/BasketRope/Listeners.h"
#include "minigames/action/BasketRope/PendulumController.h"
#include "shell/kit/Extensions.h"
#include "shell/kit/LevelManager.h"

namespace Basketball::BasketballRope {

using namespace engine;

void LevelController::Start() {
  _isButtonDown = true;
  _mainCamera = Camera::Main();
  const LevelParams& p = _currentLevelParams;
  // Gravity, hoop and walls are shared between levels, so each level has to write its own values.
  Physics::SetGravity(p.Gravity);
  if (_hoop) {
    _hoop->SetLocalPosition(p.HoopPosition);
  } else {
    Log::Error("BasketRope LevelController: no hoop");
  }
  if (_pendulumController) {
    _pendulumController->InitPendulum(p.PendulumRangeH.z, p.PendulumVelocity, {p.PendulumRangeH.x, p.PendulumRangeH.y});
  } else {
    Log::Error("BasketRope LevelController: no pendulum; the level cannot be cut");
  }
  for (auto& wall : _walls) {
    if (wall) wall->Force = p.WallForce;
  }
  StartRoutine(OpenInputLater());
}

Routine LevelController::OpenInputLater() {
  co_await WaitSeconds(INPUT_DELAY);
  // Checking _cut keeps a late opening from releasing the lock after a cut.
  if (!_cut) _isButtonDown = false;
}

void LevelController::Update() {
  auto manager = Base::LevelManager::Instance();
  if (!manager || !manager->IsContinue() || _isButtonDown || !_pendulumController) return;
  // A release over the UI is ignored, so pressing a button does not cut the rope.
  if (!Input::GetMouseButtonUp(0) || Base::Extensions::IsPointerOverGameObjectMultiPlatform(EventSystem::Current())) return;
  Cut();
}

// Needs a live pendulum, which Update checks first.
void LevelController::Cut() {
  _pendulumController->BreakIt();
  _isButtonDown = true;
  _cut = true;
  if (_mainCamera) {
    _cameraLastFieldView = _mainCamera->FieldOfView() - 4;
    _cameraLastPos = _mainCamera->GetTransform()->Position() + Vector3::Down();
  }
}

void LevelController::LateUpdate() {
  // Zero means no cut has set a target yet.
  if (_cameraLastFieldView == 0 || !_mainCamera) return;
  const float dt = Time::DeltaTime();
  // The frame time is the blend fraction: from 60 toward 56, a 0.02 s frame moves 0.08 degrees.
  _mainCamera->SetFieldOfView(Mathf::Lerp(_mainCamera->FieldOfView(), _cameraLastFieldView, dt));
  Transform* t = _mainCamera->GetTransform();
  t->SetPosition(Vector3::SmoothDamp(t->Position(), _cameraLastPos, _cameraVelocity, CAMERA_SMOOTH_TIME, dt));
}

}  // namespace Basketball::BasketballRope
