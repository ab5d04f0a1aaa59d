/*
 * Looks up the body above the shell once on waking, then passes each trigger or collision entry to
 * the bound callback together with the detector itself.
 */
#include "minigames/action/BasketFlip/Detector.h"

#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace Basketball::BasketFlip {

using namespace engine;

void Detector::Awake() { _rigidBody = GetComponentInParent<Rigidbody>(true); }

void Detector::OnTriggerEnter(Collider& other) { OnTriggerEvent(this, &other); }

void Detector::OnCollisionEnter(const Collision& collision) { OnCollisionEvent(this, &collision); }

}  // namespace Basketball::BasketFlip
