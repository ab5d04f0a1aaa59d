/*
 * Holds a renderer's material slots and maintains its entry in the RenderRegistry. Each slot pairs
 * a material with an own flag: the shared setters clear it, the plain setters set it, and
 * GetMaterial copies a shared material on first access so that edits stay with this renderer.
 * Enabling adds the renderer to the registry's list, and disabling or destruction takes it out.
 */
#include "engine/render/Renderer.h"

#include <string>

#include "engine/core/object/Transform.h"
#include "engine/core/world/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
std::shared_ptr<Material> Copy(const std::shared_ptr<Material>& shared) {
  if (!shared) return nullptr;
  auto copy = std::make_shared<Material>(*shared);
  copy->name = shared->name + " (Instance)";
  return copy;
}
}  // namespace

bool Renderer::CheckIndex(int index, const char* what) const {
  if (index >= 0 && index < MaterialCount()) return true;
  World::Current().Log().Error(std::string("Renderer '") + Name() + "': " + what + " index " + std::to_string(index) +
                               " outside " + std::to_string(MaterialCount()) + " materials");
  return false;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const { return slots_.empty() ? nullptr : slots_[0].material; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (slots_.empty()) slots_.emplace_back();
  // Slot 0 alone is replaced; with own false, the next GetMaterial makes a fresh copy.
  slots_[0] = Slot{std::move(material), false};
}

// The empty check comes first so that a renderer without slots returns null quietly, where
// CheckIndex would log an error.
std::shared_ptr<Material> Renderer::GetMaterial() { return slots_.empty() ? nullptr : GetMaterial(0); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  if (slots_.empty()) slots_.emplace_back();
  // With own true, GetMaterial later returns this very material, not a copy.
  slots_[0] = Slot{std::move(material), true};
}

std::shared_ptr<Material> Renderer::GetSharedMaterial(int index) const {
  if (!CheckIndex(index, "shared material")) return nullptr;
  return slots_[static_cast<size_t>(index)].material;
}

std::shared_ptr<Material> Renderer::GetMaterial(int index) {
  if (!CheckIndex(index, "material")) return nullptr;
  Slot& slot = slots_[static_cast<size_t>(index)];
  // Setting own below limits this to one copy per assignment, so repeated calls return the same
  // instance. An empty slot stays null and unowned.
  if (!slot.own && slot.material) {
    slot.material = Copy(slot.material);
    slot.own = true;
  }
  return slot.material;
}

std::vector<std::shared_ptr<Material>> Renderer::GetSharedMaterials() const {
  std::vector<std::shared_ptr<Material>> out;
  out.reserve(slots_.size());
  for (const Slot& s : slots_) out.push_back(s.material);
  return out;
}

void Renderer::SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  slots_.clear();
  for (const auto& m : materials) slots_.push_back(Slot{m, false});
}

std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
  std::vector<std::shared_ptr<Material>> out;
  out.reserve(slots_.size());
  // Going through GetMaterial turns each shared material into an own copy, so reading this list
  // changes the slots.
  for (int i = 0; i < MaterialCount(); ++i) out.push_back(GetMaterial(i));
  return out;
}

void Renderer::SetMaterials(const std::vector<std::shared_ptr<Material>>& materials) {
  slots_.clear();
  for (const auto& m : materials) slots_.push_back(Slot{m, true});
}

Bounds Renderer::WorldBounds() const { return LocalBounds().Transformed(GetTransform()->LocalToWorldMatrix()); }

void Renderer::OnEnable() { RenderRegistry::Add(World::Current().Get<RenderRegistry>().renderers_, this); }

void Renderer::OnDisable() {
  // With no registry there is no entry to remove, so a null result is simply skipped.
  if (auto* registry = World::Current().TryGet<RenderRegistry>()) RenderRegistry::Remove(registry->renderers_, this);
}

}  // namespace engine

namespace engine {

// Remove does nothing if OnDisable already took the entry out, and TryCurrent allows for
// destruction while no world is current.
Renderer::~Renderer() {
  // A subclass whose disable handler skipped ours must still not leave a dangling entry.
  if (World* world = World::TryCurrent()) {
    if (auto* registry = world->TryGet<RenderRegistry>()) RenderRegistry::Remove(registry->renderers_, this);
  }
}

}  // namespace engine
