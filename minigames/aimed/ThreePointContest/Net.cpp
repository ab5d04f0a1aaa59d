/*
 * Keeps the list of ball colliders and hands it whole to the cloth after each addition. Awake has
 * to run before either method, or the cloth is not yet known and only the list changes.
 */
#include "minigames/aimed/ThreePointContest/Net.h"

#include "engine/core/object/GameObject.h"
#include "engine/physics/SphereCollider.h"

namespace Basketball::ThreePointContest {

using namespace engine;

void Net::Awake() {
  SingletonBehaviour::Awake();
  _cloth = GetComponent<Cloth>();
}

void Net::ReserveFor(size_t n) {
  _sphereColliders.reserve(n);
  if (Cloth* cloth = _cloth.Get()) cloth->ReserveSphereColliders(n);
}

void Net::AddNewSphereCollider(SphereCollider* collider) {
  _sphereColliders.push_back(ClothSphereColliderPair{Ref<SphereCollider>(collider), {}});
  if (Cloth* cloth = _cloth.Get()) cloth->SetSphereColliders(_sphereColliders);
}

}  // namespace Basketball::ThreePointContest
