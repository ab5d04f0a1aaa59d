/*
 * Switches a cloth on for a limited time: Awake starts with it off, a collider with the right tag
 * enables it and zeroes the timer, and Update counts up and switches it off again.
 */
#include "shell/kit/BallClothDetection.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/time/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Collider.h"

namespace Basketball::Base {

void BallClothDetection::Awake() {
  _cloth = GetComponent<engine::Cloth>();
  _boxCollider = GetComponent<engine::BoxCollider>();
  if (auto* box = _boxCollider.Get()) box->SetIsTrigger(true);
  if (auto* cloth = _cloth.Get()) cloth->SetEnabled(false);
}

void BallClothDetection::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag(BallTag)) return;
  if (auto* cloth = _cloth.Get()) cloth->SetEnabled(true);
  _timeCounter = 0.0f;
}

void BallClothDetection::Update() {
  engine::Cloth* cloth = _cloth.Get();
  // The timer stands still while the cloth is off. Only exactly −1 disables the timeout; another
  // negative value ends it on the next update.
  if (!cloth || !cloth->Enabled() || _activeTime == -1.0f) return;
  _timeCounter += engine::Time::DeltaTime();
  if (_timeCounter > _activeTime) {
    cloth->SetEnabled(false);
    _timeCounter = 0.0f;
  }
}

}  // namespace Basketball::Base
