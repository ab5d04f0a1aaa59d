/*
 * Passes trigger entries and contacts to whichever callback is set, with itself as sender, and
 * drops them otherwise, since calling an empty std::function throws.
 */
#include "minigames/puzzle/PathMaster/Detector.h"

#include "engine/physics/Rigidbody.h"

namespace Basketball::PathMaster {

using namespace engine;

void Detector::Awake() { rigidy_ = GetComponent<Rigidbody>(); }

void Detector::OnTriggerEnter(Collider& other) {
  if (OnTriggerEvent) OnTriggerEvent(*this, other);
}

void Detector::OnCollisionEnter(const Collision& collision) {
  if (OnCollisionEvent) OnCollisionEvent(*this, collision);
}

}  // namespace Basketball::PathMaster
