#pragma once
#include <memory>
#include <vector>

#include "engine/core/object/Ref.h"
#include "shell/kit/SingletonBehaviour.h"

namespace engine {
class Material;
class Transform;
}  // namespace engine

namespace Basketball::Wheel {

class Hoop;

// The wheel that carries the hoops: one hoop is on at a time, and each basket turns the wheel by
// one hoop's angle so that the next one comes to rest at the top.
class FerrisWheel : public Base::SingletonBehaviour<FerrisWheel> {
 public:
  engine::Ref<engine::Transform> rotatableParts;
  bool isCounterClockwise = true;
  int32_t TurnDirection = 1;
  // A turn lasts 1 / speed seconds.
  float speed = 2;
  engine::Ref<engine::Transform> Hoops_Parent;
  std::vector<engine::Ref<Hoop>> Hoops;
  std::shared_ptr<engine::Material> DeactivatedMaterial;
  std::shared_ptr<engine::Material> WhiteMat;

  void PopularizeHoops();
  // Switches the hoop at `index` on and the one before it off (its cloth 1 s later).
  void ActivateNextHoop(int index);
  // One hoop's angle, 360 div the hoop count (an integer step), in the turn direction.
  void RotateWheel();
  int StepDegrees() const;

  void Start() override;
};

}  // namespace Basketball::Wheel
