/*
 * Gives objects their identity and carries out the object calls that need the world. Constructing
 * an Object makes the Life block its handles share, and its destructor clears that block.
 * Creation, activation and attaching components are handed to World::Current(), while messages and
 * name or tag lookups walk the component list and the scene roots here.
 */
#include "engine/core/object/GameObject.h"

#include "engine/core/world/World.h"

namespace engine {

Object::Object() : life_(std::make_shared<Life>()), instanceId_(0) {
  life_->object = this;
  // Without a current world the id stays 0, so objects built that way share it.
  if (World* world = World::TryCurrent()) instanceId_ = world->NextInstanceId();
}

// Runs after the derived destructors, so handles still read present during those. The block itself
// lives on as long as a handle shares it.
Object::~Object() { life_->object = nullptr; }

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() {
  // Components go before the object, transform last, so a component's destructor still sees its object.
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

GameObject* GameObject::Create(std::string name) { return World::Current().CreateObject(std::move(name), nullptr, true); }

GameObject* GameObject::Create(std::string name, Transform* parent, bool active) {
  return World::Current().CreateObject(std::move(name), parent, active);
}

void GameObject::SetLayer(int layer) {
  // A bad value is logged and the old layer kept, so layer_ always fits a bit of a 32-bit mask.
  if (layer < 0 || layer > 31) {
    World::Current().Log().Error("layer " + std::to_string(layer) + " is out of range 0..31");
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) { World::Current().SetActive(*this, active); }

void GameObject::Attach(std::unique_ptr<Component> component, int order) {
  World::Current().AttachComponent(*this, std::move(component), order);
}

int GameObject::SendMessage(std::string_view method, const MethodArg& arg) {
  int received = 0;
  // Index loop: a receiver may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyPending() || !c->HasMethod(method)) continue;
    // Counted before the call, so a receiver that fails inside Guard still counts.
    ++received;
    World::Current().Guard(*c, "named method", [&] { c->CallMethod(method, arg); });
  }
  return received;
}

namespace {
// Active objects of the loaded scenes that pass `match`, in scene order; stops after `limit`.
std::vector<GameObject*> FindActive(const std::function<bool(const GameObject&)>& match, size_t limit) {
  std::vector<GameObject*> out;
  World::Current().ForEachRoot([&](GameObject* root) {
    root->VisitDepthFirst(
        [&](GameObject* go) {
          if (!go->IsDestroyPending() && match(*go)) out.push_back(go);
          // Returning false ends this root's walk, and the same test below ends the walk over
          // roots. With limit 1 the first match stops both.
          return out.size() < limit;
        },
        false);
    return out.size() < limit;
  });
  return out;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
  auto found = FindActive([&](const GameObject& go) { return go.Name() == name; }, 1);
  return found.empty() ? nullptr : found.front();
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto found = FindActive([&](const GameObject& go) { return go.Tag() == tag; }, 1);
  return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return FindActive([&](const GameObject& go) { return go.Tag() == tag; }, SIZE_MAX);
}

}  // namespace engine
