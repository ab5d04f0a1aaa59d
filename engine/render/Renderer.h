#pragma once

#include <memory>
#include <vector>

#include "engine/core/object/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything drawn with materials. Enabled is the component's own switch.
//
// Materials: each slot holds a shared material (an asset others may use too). GetMaterial() gives
// this renderer its own copy of the slot's material on first call, named "<name> (Instance)", and
// returns that copy from then on; changing it changes only this renderer. SharedMaterial() and
// GetSharedMaterials() never copy. Assigning with SetSharedMaterial or SetMaterial replaces the
// slot; SetMaterial's material counts as this renderer's own, so GetMaterial() will not copy it.
class Renderer : public Component {
 public:
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;
  int sortingLayer = 0;
  // Set by the front end after drawing: whether any camera saw it last frame.
  bool isVisible = false;

  // Shadow casting on (On) or off (Off).
  bool CastsShadows() const { return shadowCastingMode != ShadowCastingMode::Off; }
  void SetCastShadows(bool on) { shadowCastingMode = on ? ShadowCastingMode::On : ShadowCastingMode::Off; }

  // --- materials ---
  int MaterialCount() const { return static_cast<int>(slots_.size()); }
  // Slot 0, or null when there are none.
  std::shared_ptr<Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // Slot 0 as this renderer's own copy (made on first call); null when there are none.
  std::shared_ptr<Material> GetMaterial();
  void SetMaterial(std::shared_ptr<Material> material);
  // By index; an index outside the slots is logged and gives null.
  std::shared_ptr<Material> GetSharedMaterial(int index) const;
  std::shared_ptr<Material> GetMaterial(int index);
  std::vector<std::shared_ptr<Material>> GetSharedMaterials() const;
  void SetSharedMaterials(const std::vector<std::shared_ptr<Material>>& materials);
  // Every slot as this renderer's own copy.
  std::vector<std::shared_ptr<Material>> GetMaterials();
  void SetMaterials(const std::vector<std::shared_ptr<Material>>& materials);

  // The world-space box around what it draws.
  virtual Bounds WorldBounds() const;
  // The box in the object's own space; empty at the origin by default.
  virtual Bounds LocalBounds() const { return {}; }

  void OnEnable() override;
  void OnDisable() override;
  ~Renderer() override;

 private:
  struct Slot {
    std::shared_ptr<Material> material;
    bool own = false;  // made or assigned for this renderer alone
  };
  bool CheckIndex(int index, const char* what) const;
  std::vector<Slot> slots_;
};

}  // namespace engine
