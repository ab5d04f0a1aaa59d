// Registration of the plain scene components with the render registry, and their small helpers.
#include <cmath>

#include "engine/core/object/GameObject.h"
#include "engine/core/world/World.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
template <class T>
void Register(std::vector<T*> RenderRegistry::*list, T* item) {
  // Get is used here, whereas Unregister asks with TryGet: enabling needs a running world and its
  // registry, while leaving must also work once they are gone.
  RenderRegistry::Add(World::Current().Get<RenderRegistry>().*list, item);
}
template <class T>
void Unregister(std::vector<T*> RenderRegistry::*list, T* item) {
  // Destructors come through here too and may run when no world is current or its registry is
  // gone. There is then no list to leave, so the call does nothing.
  if (World* world = World::TryCurrent()) {
    if (auto* registry = world->TryGet<RenderRegistry>()) RenderRegistry::Remove(registry->*list, item);
  }
}
}  // namespace

void Light::OnEnable() { Register(&RenderRegistry::lights_, this); }
void Light::OnDisable() { Unregister(&RenderRegistry::lights_, this); }
// The destructor unregisters as well as OnDisable, so the registry keeps no pointer to a freed
// light even if OnDisable never ran. After a normal disable, Remove is called a second time for
// the same item.
Light::~Light() { Unregister(&RenderRegistry::lights_, this); }

void Projector::OnEnable() { Register(&RenderRegistry::projectors_, this); }
void Projector::OnDisable() { Unregister(&RenderRegistry::projectors_, this); }
Projector::~Projector() { Unregister(&RenderRegistry::projectors_, this); }

void PostProcessVolume::OnEnable() { Register(&RenderRegistry::volumes_, this); }
void PostProcessVolume::OnDisable() { Unregister(&RenderRegistry::volumes_, this); }
PostProcessVolume::~PostProcessVolume() { Unregister(&RenderRegistry::volumes_, this); }

// --- post-processing ---

float PostProcessEffect::Get(std::string_view parameter, float fallback) const {
  for (const auto& [name, value] : parameters) {
    if (name == parameter) return value;
  }
  return fallback;
}

void PostProcessEffect::Set(std::string_view parameter, float value) {
  for (auto& [name, v] : parameters) {
    if (name == parameter) {
      v = value;
      return;
    }
  }
  // Reached only when no entry has the name, so Set never adds a duplicate that Get, which stops
  // at the first match, could not see.
  parameters.emplace_back(std::string(parameter), value);
}

PostProcessEffect* PostProcessProfile::Find(std::string_view effect) {
  for (auto& e : effects) {
    // The pointer leads into effects itself, so edits through it change this profile. Do not hold
    // it across changes to the list.
    if (e.name == effect) return &e;
  }
  return nullptr;
}

const PostProcessEffect* PostProcessProfile::Find(std::string_view effect) const {
  // Casting const away is sound because the other overload only reads, and the result becomes
  // const again on return.
  return const_cast<PostProcessProfile*>(this)->Find(effect);
}

void PostProcessVolume::SetWeight(float weight) {
  // Tested before clamping because comparisons with NaN are false, so a clamp could let it
  // through. The old weight stays; a finite 1.7 becomes 1.
  if (!std::isfinite(weight)) {
    World::Current().Log().Error("PostProcessVolume '" + Name() + "': non-finite weight refused");
    return;
  }
  weight_ = Mathf::Clamp01(weight);
}

void PostProcessVolume::SetSharedProfile(std::shared_ptr<PostProcessProfile> profile) {
  profile_ = std::move(profile);
  // Marks the profile as shared again, so the next Profile() call makes a fresh copy even if an
  // earlier one was made.
  ownProfile_ = false;
}

std::shared_ptr<PostProcessProfile> PostProcessVolume::Profile() {
  if (!ownProfile_) {
    // Copies on the first call only, so edits do not reach other holders of the shared profile.
    // With no profile set, an empty one is created, so the result is never null.
    profile_ = profile_ ? std::make_shared<PostProcessProfile>(*profile_) : std::make_shared<PostProcessProfile>();
    ownProfile_ = true;
  }
  return profile_;
}

PostProcessVolume* PostProcessVolume::CreateQuick(std::string name, int layer, float priority,
                                                  std::shared_ptr<PostProcessProfile> profile) {
  GameObject* object = GameObject::Create(std::move(name));
  object->SetLayer(layer);
  auto* volume = object->AddComponent<PostProcessVolume>();
  volume->isGlobal = true;
  volume->priority = priority;
  volume->SetSharedProfile(std::move(profile));
  return volume;
}

}  // namespace engine
