/*
 * Awake gives the hoop its level x and y, and a moving level then runs an endless tween from
 * enable to disable.
 */
#include "minigames/action/BasketRace/HoopController.h"

#include "engine/core/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Basketball::BasketRace {

using namespace engine;

void HoopController::Awake() {
  Transform* hoop = _hoop.Get();
  if (!hoop) return;
  hoop->SetPosition({_position.x, _position.y, hoop->Position().z});
}

void HoopController::OnEnable() {
  Transform* hoop = _hoop.Get();
  if (!_isMotion || !hoop) return;
  // Each way takes 10 seconds, so a full swing takes 20.
  _tweener = Tweens::LocalMove(hoop, _lastPosition, 10.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void HoopController::OnDisable() {
  if (_isMotion) _tweener.Kill();
}

}  // namespace Basketball::BasketRace
