#pragma once
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/core/routine/Routine.h"
#include "shell/kit/SingletonBehaviour.h"

namespace Basketball::BasketballSort3D {

class Tube;

// The tutorial's forced order: after each accepted tap the previous tube goes dark and, 0.2 s
// later, the next tube of the order gets its collider and finger.
class TutorialController : public SingletonBehaviour<TutorialController> {
 public:
  static constexpr float NEXT_TUBE_DELAY = 0.2f;

  std::vector<engine::Ref<Tube>> tutorialTubeOrder;
  int tubeIndex = 0;

  engine::Routine SetNextTubeRoutine();
  void SetNextTube() { StartRoutine(SetNextTubeRoutine()); }

  void Start() override { SetNextTube(); }
};

}  // namespace Basketball::BasketballSort3D
