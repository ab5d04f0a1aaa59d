#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/routine/RoutineHandle.h"

namespace engine {
class Cloth;
class MeshRenderer;
class GameObject;
}  // namespace engine

namespace Basketball::Wheel {

class ScoreTrigger;
class ScoreTriggerActivator;

// One hoop of the wheel. Child layout: child 0 is the ring (with its renderer); under the ring,
// child 0 the net (cloth and mesh), child 1 the score trigger, child 2 its activator.
class Hoop : public engine::Component {
 public:
  engine::Ref<engine::GameObject> hoop;
  engine::Ref<engine::GameObject> Net;
  engine::Ref<ScoreTrigger> scoreTrigger;
  engine::Ref<ScoreTriggerActivator> ScoreTrigger_Activator;

  // The net gets every pooled ball as a collider and the activator is armed; the score trigger
  // waits for the activator.
  void EnableComponents();
  // Both triggers off at once; the cloth off `delay` seconds later.
  void DisableComponents(float delay);
  engine::Routine DisableCloth(float delay);
  // The scored look: ring and net take the wheel's DeactivatedMaterial.
  void ChangeMaterial();
  void OnScore();

  void Awake() override;

 private:
  engine::RoutineHandle clothOff_;
};

}  // namespace Basketball::Wheel
