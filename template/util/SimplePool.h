#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/Ref.h"
#include "engine/core/random/Random.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/world/World.h"

// Scene objects (components and game objects) are pooled through weak handles, so a pooled object
// destroyed by a scene change reads absent instead of dangling; plain data is shared.
template <class T>
inline constexpr bool IsSceneObjectType = std::is_base_of_v<engine::Component, T> || std::is_same_v<T, engine::GameObject>;

template <class T>
struct SimplePoolTraits {
  using Item = std::conditional_t<IsSceneObjectType<T>, T*, std::shared_ptr<T>>;
  using Stored = std::conditional_t<IsSceneObjectType<T>, engine::Ref<T>, std::shared_ptr<T>>;
};

// An object pool with create, push and pop delegates. Idle objects come out in a shuffled order,
// not last-in first-out.
//   SimplePool<Coin> coins(16, [] { return MakeCoin(); }, [](Coin* c) { c->Hide(); }, nullptr);
template <class T>
class SimplePool {
 public:
  using Item = typename SimplePoolTraits<T>::Item;
  using CreateFunction = std::function<Item()>;
  using Callback = std::function<void(const Item&)>;

  SimplePool(int initialSize, CreateFunction create, Callback onPush = nullptr, Callback onPop = nullptr)
      : createFunction(std::move(create)), onPush(std::move(onPush)), onPop(std::move(onPop)) {
    if (initialSize > 0) pool.reserve(static_cast<size_t>(initialSize));
    Populate(initialSize);
  }

  // Fills the pool up to `capacity` idle objects. A factory that returns nothing stops it.
  void Populate(int capacity) {
    int n = capacity - static_cast<int>(pool.size());
    if (n <= 0 || !createFunction) return;
    Item first = createFunction();
    if (!first) return;
    Push(first);
    for (int i = 1; i < n; ++i) Push(createFunction());
  }

  // An idle live object, or a new one; OnPop sees it either way.
  Item Pop() {
    Item item{};
    while (!pool.empty()) {
      Item candidate = Unwrap(pool.back());
      pool.pop_back();
      if (IsLive(candidate)) {
        item = candidate;
        break;
      }
    }
    if (!item && createFunction) item = createFunction();
    if (item && onPop) onPop(item);
    return item;
  }

  // Returns an object to the pool at a random place; an absent object is ignored.
  void Push(const Item& item) {
    if (!item) return;
    if (onPush) onPush(item);
    if (pool.empty()) {
      pool.push_back(Stored(item));
      return;
    }
    const int at = engine::Random::Range(0, static_cast<int>(pool.size()));
    Stored displaced = std::move(pool[at]);
    pool[at] = Stored(item);
    pool.push_back(std::move(displaced));
  }

  // Keeps the pooled scene objects across the coming scene load; destroyed ones are dropped. Plain
  // data is left alone.
  void DontDestroyOnLoad() {
    if constexpr (IsSceneObjectType<T>) {
      const engine::SceneId persistent = engine::World::Current().PersistentScene().Id();
      for (size_t i = pool.size(); i-- > 0;) {
        T* item = pool[i].Get();
        if (!IsLive(item)) {
          pool[i] = pool.back();
          pool.pop_back();
          continue;
        }
        engine::GameObject* object = ObjectOf(item);
        if (object->Scene() == persistent) continue;
        if (object->GetTransform()->Parent()) object->GetTransform()->SetParent(nullptr);
        engine::DontDestroyOnLoad(object);
      }
    }
  }

  // Room for `capacity` idle objects, so pushing that many back allocates nothing.
  void Reserve(int capacity) {
    if (capacity > 0) pool.reserve(static_cast<size_t>(capacity));
  }

  int Count() const { return static_cast<int>(pool.size()); }
  // The idle objects in pool order (Pop takes from the back).
  std::vector<Item> Items() const {
    std::vector<Item> out;
    for (const Stored& s : pool) out.push_back(Unwrap(s));
    return out;
  }

  CreateFunction createFunction;
  Callback onPush;
  Callback onPop;

 private:
  using Stored = typename SimplePoolTraits<T>::Stored;

  static Item Unwrap(const Stored& s) {
    if constexpr (IsSceneObjectType<T>) {
      return s.Get();
    } else {
      return s;
    }
  }
  static engine::GameObject* ObjectOf(T* item) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return item;
    } else {
      return item->GetGameObject();
    }
  }
  // Destroyed or being destroyed scene objects count as gone.
  static bool IsLive(const Item& item) {
    if (!item) return false;
    if constexpr (IsSceneObjectType<T>) {
      if (!engine::IsAlive(item) || item->IsDestroyPending()) return false;
      return !ObjectOf(item)->IsDestroyPending();
    } else {
      return true;
    }
  }

  std::vector<Stored> pool;
};
