/*
 * Holds a reference to the net's cloth, which BallDetector has enabled at the end zone.
 */
#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Cloth;
}

namespace Basketball::RunRun {

class Hoop : public engine::Component {
 public:
  engine::Ref<engine::Cloth> Net;

  void ActivateNetCloth();
};

}  // namespace Basketball::RunRun
