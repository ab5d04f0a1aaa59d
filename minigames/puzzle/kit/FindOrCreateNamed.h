#pragma once
#include <string>

#include "engine/core/object/GameObject.h"

namespace Basketball::Puzzle {

// The `T` on the scene object called `name`: the object is created empty when there is none, and
// given a `T` when it has none, so a caller always gets a component to raise events on.
template <class T>
T* FindOrCreateNamed(const std::string& name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  if (!object) object = engine::GameObject::Create(name);
  T* component = object->GetComponent<T>();
  return component ? component : object->AddComponent<T>();
}

}  // namespace Basketball::Puzzle
