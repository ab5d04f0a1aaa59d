/*
 * Fills each pool with inactive copies once, in Awake, and then reuses them in a ring instead of
 * creating objects during play. Filling also registers the balls' sphere colliders with
 * GameManager, from where the hoops pass them to their nets. GameManager must therefore exist
 * before this component wakes.
 */
#include "minigames/aimed/Wheel/ObjectPooler.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/aimed/Wheel/Ball.h"
#include "minigames/aimed/Wheel/GameManager.h"

namespace Basketball::Wheel {

using namespace engine;

void ObjectPooler::Awake() {
  SingletonBehaviour::Awake();
  if (Instance().Get() != this) return;
  PoolDictionary.clear();
  InitPool();
}

void ObjectPooler::InitPool() {
  auto manager = GameManager::Instance();
  if (!manager) Log::Error("Wheel ObjectPooler: no GameManager at pool fill; the nets get no ball colliders");
  for (const Pool& pool : Pools) {
    // The queue is created even for a pool of size 0, so a later spawn finds the tag and logs an
    // empty pool.
    auto& queue = PoolDictionary[pool.Tag];
    if (pool.Size <= 0) Log::Error("Wheel ObjectPooler: pool '" + pool.Tag + "' has no objects");
    for (int32_t i = 0; i < pool.Size; ++i) {
      GameObject* copy = InstantiateInactive(pool.Model, GetTransform());
      if (!copy) continue;
      if (manager && copy->GetComponent<Ball>()) {
        if (auto* sphere = copy->GetComponent<SphereCollider>()) {
          manager->BallColliderPairs.push_back(ClothSphereColliderPair{sphere, nullptr});
        }
      }
      queue.emplace_back(copy);
    }
  }
}

GameObject* ObjectPooler::SpawnFromPool(const std::string& tag, const Vector3& position, const Quaternion& rotation) {
  auto it = PoolDictionary.find(tag);
  // An unknown tag returns null without a log.
  if (it == PoolDictionary.end()) return nullptr;
  auto& queue = it->second;
  // Copies destroyed from outside are skipped for good.
  while (!queue.empty() && !queue.front()) queue.pop_front();
  if (queue.empty()) {
    Log::Error("Wheel ObjectPooler: pool '" + tag + "' is empty");
    return nullptr;
  }
  Ref<GameObject> object = queue.front();
  queue.pop_front();
  object->SetActive(true);
  object->GetTransform()->SetPositionAndRotation(position, rotation);
  // The object goes to the back while still in play: with 5 balls, the sixth spawn takes the first
  // one again.
  queue.push_back(object);
  return object.Get();
}

}  // namespace Basketball::Wheel
