#pragma once
#include "engine/core/object/Component.h"
#include "engine/core/object/Ref.h"

namespace engine {
class Transform;
}

namespace Basketball::ThreePointContest {

class BallStand;

// One shooting position: its rack, where the character stands and the camera's pose there.
class StandAndPositionsGroup : public engine::Component {
 public:
  engine::Ref<BallStand> ballStand;
  engine::Ref<engine::Transform> playerTransform;
  engine::Ref<engine::Transform> cameraTransform;
  engine::Ref<engine::Transform> cameraEndTransform;  // not read
};

}  // namespace Basketball::ThreePointContest
