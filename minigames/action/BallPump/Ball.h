#pragma once
#include <memory>
#include <vector>

#include "engine/core/assets/Prefab.h"
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Collider;
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Basketball::BallPump {

// The ball: a flat shape filled out by blend shape `ballWeightIndex`, then blown up in size; past
// `BurstThreshold` it bursts into the fragments of its template.
class Ball : public engine::Component {
 public:
  static constexpr const char* FINISH_LEVEL = "FinishLevel";

  engine::Ref<engine::SkinnedMeshRenderer> skinnedMesh;
  int ballWeightIndex = 15;
  float ballWeight = 0;
  engine::PrefabRef BallFragmentsTemplate;
  float BurstThreshold = 1.1f;
  std::vector<engine::Collider*> hitColliders;
  float burstPower = 2;

  Ball();
  void Awake() override;

  void PumpIt(float pumpValue);
  void CheckIfLevelFinished();
  void FinishLevel();
  void BurstCheck();
  void Burst();
  void ChangeMaterial(const std::shared_ptr<engine::Material>& material);

  // The fragments made by the burst (null before it).
  engine::GameObject* Fragments() const { return fragments_.Get(); }
  float XScale() const;

 private:
  std::shared_ptr<engine::Material> material_;
  engine::Ref<engine::GameObject> fragments_;
};

}  // namespace Basketball::BallPump
