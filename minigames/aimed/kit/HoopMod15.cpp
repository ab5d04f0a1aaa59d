/*
 * Slides a hoop between minX and maxX by advancing a phase and folding it through a triangle wave,
 * and points its net at a ball collider shared through the current World. Awake turns the placed
 * position into the starting phase and varies the speed, and FixedUpdate then drives Advance. A
 * collider set after Start reaches the net only through another RefreshBallCollider call.
 */
#include "minigames/aimed/kit/HoopMod15.h"

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/time/Time.h"
#include "engine/core/world/World.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace Brisko::BasketballMod15 {

using namespace engine;

SphereCollider* HoopMod15::BallCollider() {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  return world->Get<HoopMod15State>().ballCollider.Get();
}

void HoopMod15::SetBallCollider(SphereCollider* collider) { World::Current().Get<HoopMod15State>().ballCollider = collider; }

void HoopMod15::ResetBallCollider() {
  if (World* world = World::TryCurrent()) world->Get<HoopMod15State>().ballCollider.Reset();
}

void HoopMod15::RefreshBallCollider() {
  SphereCollider* ball = BallCollider();
  if (!ball || !cloth) return;
  netColliders_.resize(1);
  netColliders_[0] = ClothSphereColliderPair{Ref<SphereCollider>(ball), Ref<SphereCollider>()};
  cloth->SetSphereColliders(netColliders_);
}

float HoopMod15::TriangleWave(float phase) {
  // Floor brings negative phases into 0 to 2 as well: -0.25 gives r = 1.75 and a wave of 0.25.
  const float r = phase - 2.0f * std::floor(phase / 2.0f);
  return 1.0f - std::fabs(r - 1.0f);
}

void HoopMod15::Awake() {
  rb = GetComponent<Rigidbody>();
  cloth = GetComponentInChildren<Cloth>(true);
  position = GetTransform()->Position();
  // On the wave's rising half the phase equals the fraction of the range, so the hoop starts where
  // it was placed: x = 1 between -2 and 2 gives 0.75.
  xLerp = Mathf::InverseLerp(minX, maxX, position.x);
  speed *= Random::Range(0.8f, 1.1f);
  if (Random::Value() < 0.5f) speed = -speed;
}

void HoopMod15::Start() { RefreshBallCollider(); }

void HoopMod15::FixedUpdate() { Advance(Time::FixedDeltaTime()); }

void HoopMod15::Advance(float step) {
  if (speed == 0.0f || !rb) return;
  xLerp += speed * step;
  const float x = minX + (maxX - minX) * TriangleWave(xLerp);
  rb->SetPosition({x, position.y, position.z});
}

}  // namespace Brisko::BasketballMod15
