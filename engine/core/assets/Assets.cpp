/*
 * Resolves asset and template names through the current world and leads the Instantiate variants
 * to World::Instantiate. Each variant sets just the parameters it was given and leaves the others
 * at their defaults.
 */
#include "engine/core/assets/Assets.h"

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"

namespace engine {

// The header's templates cast the result statically to T, so the world must return an instance of
// exactly the type asked for.
std::shared_ptr<void> Assets::LoadRaw(std::string_view name, std::type_index type, bool logMissing) {
  return World::Current().LoadAsset(name, type, logMissing);
}

PrefabRef Assets::Prefab(std::string_view name) {
  World& world = World::Current();
  PrefabRef prefab = world.FindPrefab(name);
  if (!prefab) world.Log().Error("unknown object template '" + std::string(name) + "'");
  return prefab;
}

GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
  InstantiateParams params;
  params.parent = parent;
  return World::Current().Instantiate(prefab, params);
}

GameObject* Instantiate(const PrefabRef& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  InstantiateParams params;
  params.parent = parent;
  params.position = position;
  params.rotation = rotation;
  return World::Current().Instantiate(prefab, params);
}

GameObject* InstantiateInactive(const PrefabRef& prefab, Transform* parent) {
  InstantiateParams params;
  params.parent = parent;
  // Set before the copy is made: switching it off afterwards would be too late, as its handlers
  // would have run.
  params.active = false;
  return World::Current().Instantiate(prefab, params);
}

GameObject* Instantiate(std::string_view prefabName, Transform* parent) {
  PrefabRef prefab = Assets::Prefab(prefabName);
  // Prefab() has already logged the unknown name.
  return prefab ? Instantiate(prefab, parent) : nullptr;
}

// Does nothing when there is no world, so late cleanup code may still call it.
void Destroy(Object* object, float delay) {
  if (World* world = World::TryCurrent()) world->Destroy(object, delay);
}

}  // namespace engine
