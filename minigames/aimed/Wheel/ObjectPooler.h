#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class GameObject;
}

namespace Basketball::Wheel {

// One pool: `Size` copies of `Model` handed out under `Tag`.
struct Pool {
  std::string Tag;
  engine::PrefabRef Model;
  int32_t Size = 0;
};

// Tagged rings of pooled objects. A ring hands out its oldest object, whether or not it is still
// in play, so a pool must hold as many objects as can be in play at once.
class ObjectPooler : public Base::SingletonBehaviour<ObjectPooler> {
 public:
  std::vector<Pool> Pools;
  std::unordered_map<std::string, std::deque<engine::Ref<engine::GameObject>>> PoolDictionary;

  void InitPool();
  // None (logged) for a tag without a pool or an empty pool.
  engine::GameObject* SpawnFromPool(const std::string& tag, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);

  void Awake() override;
};

}  // namespace Basketball::Wheel
