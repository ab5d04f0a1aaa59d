/*
 * Makes a stock of inactive copies from templates and hands them out, growing by one copy when
 * none is free and an item allows it. Awake fills pooledObjects and notes one tag per item; the
 * getters scan that list in order and turn to Grow last. Only being active marks an object as
 * taken, so a caller has to activate it before asking again, or it gets the same one twice.
 */
#include "minigames/aimed/Mod16/ObjectPooler.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "minigames/aimed/Mod16/Ball.h"
#include "minigames/aimed/Mod16/Types.h"

namespace Basketball::Mod16 {

using namespace engine;

void ObjectPooler::Awake() {
  SingletonBehaviour::Awake();
  // A second pooler stops here, before it makes any copies.
  if (Instance().Get() != this) return;
  pooledObjects.clear();
  tags_.clear();
  GameObject* holder = pooledObjectHolder.Get();
  if (!holder) {
    Log::Error("Mod16 ObjectPooler: no pooledObjectHolder");
    return;
  }
  Transform* parent = holder->GetTransform();
  int total = 1;  // the scene's first ball comes back here too
  // One item of 10 gives 11; negative amounts count as 0.
  for (const ObjectPoolItem& item : itemsToPool) total += item.amountToPool > 0 ? item.amountToPool : 0;
  parent->ReserveChildren(total);
  pooledObjects.reserve(static_cast<size_t>(total));
  for (const ObjectPoolItem& item : itemsToPool) {
    std::string tag;
    bool tagRead = false;
    for (int32_t i = 0; i < item.amountToPool; ++i) {
      GameObject* copy = InstantiateInactive(item.objectToPool, parent);
      if (!copy) continue;
      copy->GetTransform()->SetPosition(parent->Position());
      if (!tagRead) tag = copy->Tag(), tagRead = true;
      copy->SetName(copy->Tag() + std::to_string(i));
      pooledObjects.emplace_back(copy);
    }
    if (!tagRead && item.objectToPool) {
      // No copy to read the tag from: a probe, gone at once.
      if (GameObject* probe = InstantiateInactive(item.objectToPool, nullptr)) {
        tag = probe->Tag();
        Destroy(probe);
      }
    }
    // Pushed for every item, even if the tag is empty, so that tags_[i] belongs to itemsToPool[i].
    tags_.push_back(tag);
  }
}

// The copy joins the list for later reuse. A null holder is allowed: the copy then has no parent.
GameObject* ObjectPooler::Grow(const ObjectPoolItem& item, bool nameAfterTag) {
  GameObject* holder = pooledObjectHolder.Get();
  Transform* parent = holder ? holder->GetTransform() : nullptr;
  GameObject* copy = InstantiateInactive(item.objectToPool, parent);
  if (!copy) return nullptr;
  if (parent) copy->GetTransform()->SetPositionAndRotation(parent->Position(), Quaternion::Identity());
  if (nameAfterTag) copy->SetName(copy->Tag());
  pooledObjects.emplace_back(copy);
  return copy;
}

GameObject* ObjectPooler::GetPooledObjectTagged(const char* tag) {
  for (const Ref<GameObject>& object : pooledObjects) {
    GameObject* o = object.Get();
    // An object under an inactive parent also counts as free, whatever its own flag.
    if (o && !o->ActiveInHierarchy() && o->CompareTag(tag)) return o;
  }
  // tags_ is empty when Awake found no holder, and then nothing grows here.
  for (size_t i = 0; i < itemsToPool.size() && i < tags_.size(); ++i) {
    if (tags_[i] == tag && itemsToPool[i].shouldExpand) return Grow(itemsToPool[i], tags_[i] == BALL_TAG);
  }
  return nullptr;
}

Ball* ObjectPooler::GetPooledBall() {
  GameObject* object = GetPooledObjectTagged(BALL_TAG);
  return object ? object->GetComponent<Ball>() : nullptr;
}

GameObject* ObjectPooler::GetPooledScore() { return GetPooledObjectTagged("Score"); }

GameObject* ObjectPooler::GetPooledObject() {
  for (const Ref<GameObject>& object : pooledObjects) {
    GameObject* o = object.Get();
    if (o && !o->ActiveInHierarchy()) return o;
  }
  // Growth here takes the first growable item that has a template, without looking at tags_.
  for (const ObjectPoolItem& item : itemsToPool) {
    if (!item.shouldExpand || !item.objectToPool) continue;
    Log::Warning("Yeniden Oluşturuldu : " + item.objectToPool->name);
    return Grow(item, true);
  }
  return nullptr;
}

}  // namespace Basketball::Mod16
