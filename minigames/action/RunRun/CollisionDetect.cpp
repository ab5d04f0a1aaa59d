/*
 * Filters trigger contacts by tag and hands the rest, with this component as the sender, to one
 * bound callback; Ground, Ball and Untagged objects are dropped.
 */
#include "minigames/action/RunRun/CollisionDetect.h"

#include "engine/core/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "minigames/action/RunRun/GameManager.h"

namespace Basketball::RunRun {

void CollisionDetect::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* o = other.GetGameObject();
  if (o->CompareTag(TAG_GROUND) || o->CompareTag(TAG_BALL) || o->CompareTag(TAG_UNTAGGED)) return;
  CollisionEnterEventHandler(*this, *o);
}

}  // namespace Basketball::RunRun
