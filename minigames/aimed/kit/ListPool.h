#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets/Assets.h"
#include "engine/core/assets/Prefab.h"
#include "engine/core/log/Logger.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Brisko::AimedShot {

// One entry of a list pool: the template, how many copies to make up front, and whether the pool may
// make more when every copy is in play.
struct ObjectPoolItem {
  engine::PrefabRef objectToPool;
  int32_t amountToPool = 0;
  bool shouldExpand = false;
  // The template's own place: parented copies are put there.
  engine::Vector3 templatePosition{};
};

// A pool that hands out the first inactive copy carrying a tag, and grows only from items marked to
// expand. The policy says when it builds, where copies go, whether growth is logged and which list
// of the game each copy joins:
//   struct Policy {
//     static constexpr bool kBuildAtCreation;   // else at the start step
//     static constexpr bool kParentUnderBallParent;  // else left where made, named "Ball {i}"
//     static constexpr bool kLogExpansion;      // "EXPANDED" on growth
//     static void Append(engine::GameObject* copy);
//   };
template <class Derived, class Policy>
class ListPool : public Basketball::Base::SingletonBehaviour<Derived> {
 public:
  std::vector<ObjectPoolItem> itemsToPool;
  std::vector<engine::Ref<engine::GameObject>> pooledObjects;
  engine::Ref<engine::Transform> ballParent;

  void Awake() override {
    Basketball::Base::SingletonBehaviour<Derived>::Awake();
    if constexpr (Policy::kBuildAtCreation) Build();
  }
  void Start() override {
    if constexpr (!Policy::kBuildAtCreation) Build();
  }

  // The first copy in list order that is inactive and carries `tag`; else a new copy of the first
  // expandable item whose template makes `tag`; else none.
  engine::GameObject* GetPooledObject(std::string_view tag) {
    for (auto& ref : pooledObjects) {
      engine::GameObject* object = ref.Get();
      if (object && !object->ActiveInHierarchy() && object->CompareTag(tag)) return object;
    }
    return Grow(tag);
  }

 private:
  void Build() {
    pooledObjects.clear();
    made_.assign(itemsToPool.size(), 0);
    itemTags_.assign(itemsToPool.size(), std::string());
    for (size_t k = 0; k < itemsToPool.size(); ++k) {
      for (int32_t i = 0; i < itemsToPool[k].amountToPool; ++i) MakeCopy(k);
    }
  }

  engine::GameObject* MakeCopy(size_t k) {
    if (made_.size() < itemsToPool.size()) {
      made_.resize(itemsToPool.size(), 0);
      itemTags_.resize(itemsToPool.size());
    }
    engine::GameObject* copy = engine::InstantiateInactive(itemsToPool[k].objectToPool, nullptr);
    if (!copy) return nullptr;
    if constexpr (Policy::kParentUnderBallParent) {
      copy->GetTransform()->SetParent(ballParent.Get(), true);
      copy->GetTransform()->SetPosition(itemsToPool[k].templatePosition);
    } else {
      copy->SetName("Ball " + std::to_string(made_[k]));
    }
    ++made_[k];
    itemTags_[k] = copy->Tag();
    Policy::Append(copy);
    pooledObjects.emplace_back(copy);
    return copy;
  }

  // The first expandable item whose template makes `tag`. A template's tag is known from its copies;
  // an item that has made none yet is asked by making one, which joins the pool either way.
  engine::GameObject* Grow(std::string_view tag) {
    for (size_t k = 0; k < itemsToPool.size(); ++k) {
      if (!itemsToPool[k].shouldExpand) continue;
      const bool known = k < made_.size() && made_[k] > 0;
      if (known && itemTags_[k] != tag) continue;
      if constexpr (Policy::kLogExpansion) engine::Log::Info("EXPANDED");
      engine::GameObject* copy = MakeCopy(k);
      if (copy && copy->CompareTag(tag)) return copy;
    }
    return nullptr;
  }

  std::vector<int> made_;
  std::vector<std::string> itemTags_;
};

}  // namespace Brisko::AimedShot
