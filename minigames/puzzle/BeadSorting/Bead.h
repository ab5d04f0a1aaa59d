#pragma once
#include <memory>

#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"

namespace engine {
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace Brisko::BeadSortingGame {

// A physical bead. It weighs ten times its normal mass while it lies in its own colour's zone and
// is not carried, so the tube's pull cannot take it and neighbours do not shove it out.
class Bead : public engine::Component {
 public:
  static constexpr float IN_ZONE_MASS_FACTOR = 10;

  engine::Ref<engine::MeshRenderer> _renderer;
  int colorMaterialIndex = 0;
  int CorrectColorZoneTriggerCount = 0;
  float normalMass = 1;

  bool IsHeldByTube() const { return m_isHeldByTube; }
  void SetIsHeldByTube(bool held);
  bool IsInCorrectColorZone() const { return m_isInCorrectColorZone; }
  void SetIsInCorrectColorZone(bool inZone);
  engine::Rigidbody* Rigidbody() const { return rigidbody_.Get(); }
  int ColorIndex() const { return colorIndex_; }
  std::shared_ptr<engine::Material> ColorMaterial() const;
  bool ShadowsEnabled() const;
  void SetShadowsEnabled(bool on);

  void Initialize(int colorIndex);

  void Awake() override;
  void Start() override;

 private:
  void ApplyMass();
  engine::Routine Settle();

  engine::Ref<engine::Rigidbody> rigidbody_;
  bool m_isHeldByTube = false;
  bool m_isInCorrectColorZone = false;
  int colorIndex_ = 0;
};

}  // namespace Brisko::BeadSortingGame
