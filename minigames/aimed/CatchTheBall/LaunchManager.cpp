/*
 * Fires lobs outside the game's rules. Each Space press makes a fresh copy of the ball, places it
 * and hands it to the launcher. Start and target are drawn independently, so any launch point can
 * pair with any target, unlike in the game, where they share an index.
 */
#include "minigames/aimed/CatchTheBall/LaunchManager.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace Basketball::CatchTheBallv2 {

using namespace engine;

void LaunchManager::Awake() {
  _ballLauncher = GetComponent<BallLauncher>();
  // The counts are taken once and bound the random draws, so both lists must be filled before
  // Awake.
  _launchCount = static_cast<int32_t>(_launchPositions.size());
  _targetCount = static_cast<int32_t>(_targetPositions.size());
}

void LaunchManager::Update() {
  if (Input::GetKeyDown("space")) Launch();
}

void LaunchManager::Launch() {
  if (_launchCount <= 0 || _targetCount <= 0 || !_ball) return;
  GameObject* copy = Instantiate(_ball, Vector3(0, 0, 0), Quaternion::Identity());
  auto* body = copy ? copy->GetComponent<Rigidbody>() : nullptr;
  if (!body) return;
  // Local positions stand for world positions: the points' parents sit at the origin.
  const Vector3 from = _launchPositions[Random::Range(0, _launchCount)]->LocalPosition();
  const Vector3 to = _targetPositions[Random::Range(0, _targetCount)]->LocalPosition();
  // Body and transform both move before the launch, so physics and scene agree on the starting
  // point.
  body->SetPosition(from);
  copy->GetTransform()->SetPosition(from);
  if (BallLauncher* launcher = _ballLauncher.Get()) launcher->Launch(body, to, _height, _gravity);
  lastBall_ = copy;
  lastTarget_ = to;
}

}  // namespace Basketball::CatchTheBallv2
