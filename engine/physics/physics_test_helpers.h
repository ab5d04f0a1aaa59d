/*
 * Builds placed boxes and balls for the physics tests and keeps a log of the contacts an object
 * receives. Recorder's callbacks all go through Note, and the two counting methods read back what
 * it stored. It must be added to the object whose contacts are wanted before the steps of interest
 * are run.
 */
#pragma once
// Builders and probes shared by the physics tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestGame.h"

namespace engine::physics_test {

// Records every contact callback as "<kind>:<other object>" with the fixed step it came in.
struct Recorder : Component {
  struct Entry {
    std::string what;
    int64_t step;
  };
  std::vector<Entry> log;
  Collision lastCollision;
  void Note(const std::string& kind, GameObject* other) { log.push_back({kind + ":" + other->Name(), Time::FixedStepCount()}); }
  void OnTriggerEnter(Collider& c) override { Note("enter", c.GetGameObject()); }
  void OnTriggerStay(Collider& c) override { Note("stay", c.GetGameObject()); }
  void OnTriggerExit(Collider& c) override { Note("exit", c.GetGameObject()); }
  void OnCollisionEnter(const Collision& c) override {
    // Each new hit overwrites the last; trigger callbacks leave it alone.
    lastCollision = c;
    Note("hit", c.collider->GetGameObject());
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (auto& e : log) n += e.what == what;
    return n;
  }
  int CountPrefix(const std::string& prefix) const {
    int n = 0;
    // Matches only at position 0, so "enter:" counts the enters of every object.
    for (auto& e : log) n += e.what.rfind(prefix, 0) == 0;
    return n;
  }
};

// Adds no Rigidbody; a test that wants the box to move adds one itself.
inline GameObject* MakeBox(const std::string& name, const Vector3& position, const Vector3& size, bool trigger = false) {
  GameObject* o = GameObject::Create(name);
  o->GetTransform()->SetPosition(position);
  auto* box = o->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return o;
}

// Returns the body rather than the object, which callers reach through GetGameObject.
inline Rigidbody* MakeBall(const std::string& name, const Vector3& position, float radius = 0.25f, bool gravity = true) {
  GameObject* o = GameObject::Create(name);
  o->GetTransform()->SetPosition(position);
  o->AddComponent<SphereCollider>()->SetRadius(radius);
  auto* body = o->AddComponent<Rigidbody>();
  body->SetUseGravity(gravity);
  return body;
}

}  // namespace engine::physics_test
