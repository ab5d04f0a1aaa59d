/*
 * Keeps one tube's balls as a stack and reports to GameManager when the tube becomes, or stops
 * being, full of one colour. GameManager pops a ball to lift it, and for a drop asks for room and
 * a slot position, then pushes. Pop and push both recheck the colours, and the resulting events
 * drive the win. Once the level is won, a tube that holds balls pays coins and sends them through
 * a wave.
 */
#include "minigames/puzzle/Sort3D/Tube.h"

#include <string>

#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "minigames/puzzle/Sort3D/GameManager.h"
#include "minigames/puzzle/Sort3D/TubeRules.h"
#include "shell/flow/GameMaster.h"
#include "template/util/BetterWaitForSeconds.h"

namespace Basketball::BasketballSort3D {

using namespace engine;

void Tube::Awake() { _ballStack.reserve(static_cast<size_t>(capacity > 0 ? capacity + 1 : 1)); }

void Tube::Start() {
  completed_ = false;
  if (auto manager = GameManager::Instance()) {
    Ref<Tube> self(this);
    manager->onLevelCompleted.Add([self] {
      if (Tube* tube = self.Get()) tube->OnLevelCompleted();
    });
  } else {
    Log::Error("Sort3D: no GameManager for tube \"" + GetGameObject()->Name() + "\"");
  }
  InitializeBallList();
}

Vector3 Tube::SelectedBallPosition() const {
  Transform* mouth = selectedBallTransform.Get();
  return mouth ? mouth->Position() : GetTransform()->Position();
}

// Rebuilds the stack in child order, which is bottom up as the scene creates the balls. A moved
// ball stays a child of its first tube, so the scan fits only the starting deal.
void Tube::InitializeBallList() {
  _ballStack.clear();
  GetGameObject()->VisitDepthFirst(
      [this](GameObject* object) {
        if (auto* ball = object->GetComponent<Ball>()) _ballStack.emplace_back(ball);
        return true;
      },
      /*includeInactive*/ false);
}

Ball* Tube::PopBallFromTheStack() {
  if (_ballStack.empty()) return nullptr;
  Ball* ball = _ballStack.back().Get();
  _ballStack.pop_back();
  // With no second leg the ball is left hanging at the mouth.
  if (ball) ball->Move(SelectedBallPosition(), Vector3::Zero(), TubeRules::SHORT_LEG, 0);
  completed_ = CheckTubeBallColor();
  return ball;
}

bool Tube::CheckIsThereAPlace() const { return TubeRules::HasRoom(capacity, static_cast<int>(_ballStack.size())); }

Vector3 Tube::GetPlaceholderPosition() const {
  const int index = TubeRules::FreeSlotIndex(static_cast<int>(placeholders.size()), capacity, static_cast<int>(_ballStack.size()));
  if (index == -1) return Vector3::Zero();
  if (index < 0 || index >= static_cast<int>(placeholders.size()) || !placeholders[static_cast<size_t>(index)]) {
    Log::Error("Sort3D: tube \"" + GetGameObject()->Name() + "\" has no slot " + std::to_string(index) +
               "; the ball waits at the mouth");
    return SelectedBallPosition();
  }
  return placeholders[static_cast<size_t>(index)]->Position();
}

void Tube::PushNewBallToTheStack(Ball* ball) {
  if (!ball) return;
  _ballStack.emplace_back(ball);
  completed_ = CheckTubeBallColor();
}

// Moves the win count as well as checking: a full tube of one colour raises completed on every
// call, so call it once per change of the stack. completed_ still holds the old state here, which
// lets a pop from a completed tube raise incompleted.
bool Tube::CheckTubeBallColor() {
  auto manager = GameManager::Instance();
  auto incomplete = [&] {
    if (completed_ && manager) manager->onTubeIncompleted.Invoke();
    return false;
  };
  if (static_cast<int>(_ballStack.size()) != capacity || _ballStack.empty()) return incomplete();
  Ball* top = _ballStack.back().Get();
  for (const Ref<Ball>& ball : _ballStack) {
    if (!ball || !top || ball->color != top->color) return incomplete();
  }
  if (manager) manager->onTubeCompleted.Invoke();
  return true;
}

void Tube::SetTutorialFingerAndCollider(bool active) {
  if (BoxCollider* collider = tubeCollider.Get()) collider->SetEnabled(active);
  if (GameObject* finger = tutorialFinger.Get()) finger->SetActive(active);
}

void Tube::OnLevelCompleted() { StartRoutine(DoMexicanWave()); }

void Tube::AddScore(int count, const Vector2& screenPoint) {
  if (auto manager = GameManager::Instance(); manager && manager->incrementFanCount) {
    manager->incrementFanCount(count, screenPoint, 1, 30);
    return;
  }
  GameMaster::IncrementFanCount(count, screenPoint, 1, 30);
}

Routine Tube::DoMexicanWave() {
  co_await BetterWaitForSeconds::Wait(0.5f);
  // Empty tubes pay nothing; the two full tubes of a goal of 2 pay 10 each.
  if (!_ballStack.empty()) {
    Vector2 point;
    if (Camera* camera = Camera::Main()) {
      const Vector3 p = camera->WorldToScreenPoint(SelectedBallPosition());
      point = {p.x, p.y};
    }
    AddScore(10, point);
  }
  co_await BetterWaitForSeconds::Wait(0.5f);
  int n = 1;
  // Top ball first: the hop delays run 0.02, 0.04, 0.06 s going down, while the spins have no
  // delay.
  for (auto it = _ballStack.rbegin(); it != _ballStack.rend(); ++it, ++n) {
    Ball* ball = it->Get();
    if (!ball) continue;
    Transform* t = ball->GetTransform();
    Tweens::LocalRotate(t, {360, 0, 0}, 0.3f, RotateMode::Beyond360).SetEase(Ease::Linear).SetLoops(2);
    // SetRelative makes the ball's own local height the distance, so one at 0.22 rises to 0.44 and
    // one at 1.24 to 2.48, and the yoyo brings it back.
    Tweens::LocalMoveY(t, t->LocalPosition().y, 0.3f)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo)
        .SetDelay(static_cast<float>(n) * 0.02f);
  }
}

}  // namespace Basketball::BasketballSort3D
