#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::Mod16 {

class Ball;

// The scene's pool: every item's copies are made inactive under `pooledObjectHolder` at creation,
// and handed out by tag in creation order.
class ObjectPooler : public SingletonBehaviour<ObjectPooler> {
 public:
  struct ObjectPoolItem {
    int32_t amountToPool = 0;
    engine::PrefabRef objectToPool;
    bool shouldExpand = false;  // the pool may grow by this template
  };

  std::vector<ObjectPoolItem> itemsToPool;
  engine::Ref<engine::GameObject> pooledObjectHolder;
  std::vector<engine::Ref<engine::GameObject>> pooledObjects;

  // The first inactive "Ball" object's Ball; else a new copy of the first growable "Ball" item;
  // else none.
  Ball* GetPooledBall();
  // The same for "Score", returning the object.
  engine::GameObject* GetPooledObjectTagged(const char* tag);
  engine::GameObject* GetPooledScore();
  // The first inactive object of any tag; growth logs a warning first.
  engine::GameObject* GetPooledObject();

  void Awake() override;

 private:
  // A grown "Score" keeps the name instantiation gave it; the others are named after their tag.
  engine::GameObject* Grow(const ObjectPoolItem& item, bool nameAfterTag);
  // Each item's template tag, read from its first copy.
  std::vector<std::string> tags_;
};

}  // namespace Basketball::Mod16
